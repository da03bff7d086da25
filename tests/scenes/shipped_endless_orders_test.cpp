// A seeded endless challenge deals the same orders whatever the player hears on the way: an extra
// move along the shelf, with its sound, leaves every later order as it was.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "tests/scenes/shipped_mixer.h"

namespace nc::test {
namespace {

struct EndlessOrders : ShippedGame {
    static QL_EndlessModeDrinkManager& Station() { return *engine::FindFirstObjectByType<QL_EndlessModeDrinkManager>(); }
    // The order on the counter as the player reads it.
    static std::string Order() {
        const auto& s = Station();
        std::string out;
        for (const auto& r : s.randomRequestDrink) out += r->ingredientID + " ";
        if (s.predefiendRequestDrink) out += "drink " + s.predefiendRequestDrink->drinkName;
        if (!s.drinkNameRequestDrink.empty()) out += "named " + s.drinkNameRequestDrink;
        if (!s.statsRequestDrink.empty()) out += "stats " + std::to_string(s.statsRequestDrink.size());
        return out;
    }
    engine::GameObject* Jar(QL_Static::Ingredients kind) {
        for (auto* b : Station().ingredientsButtons)
            if (b->GetComponent<QL_IngredientButton>()->value == kind) return b->gameObject();
        return nullptr;
    }
    // A challenge from the title on the seeded sequence, each order brewed as asked by the mouse
    // (three coffees when it asks for no jars by name); `aside(i)` runs before the i-th order's
    // jars and takes the same frames in every run.
    std::vector<std::string> Dealt(int orders, const std::function<void(int)>& aside) {
        std::vector<std::string> dealt;
        BackToTitle();
        // The street outside draws from the same sequence on its own clock: seeded as the scene
        // opens, every run meets the same passers-by at the same frames.
        engine::Random::InitState(20261231);
        Enter(QL_Static::SCENE_ENDLESSMODE);
        EXPECT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        Click(EndlessUi().challengeModeButton->gameObject());
        for (int i = 0; i < orders; ++i) {
            if (!WaitFor(State::BREWING)) {
                ADD_FAILURE() << "order " << i + 1 << ": " << QL_ControllerInputManager::StateName(Now());
                break;
            }
            world.RunFor(0.6);
            dealt.push_back(Order());
            aside(i);
            std::vector<QL_Static::Ingredients> jars;
            for (const auto& r : Station().randomRequestDrink) jars.push_back(r->ingredientType);
            if (jars.empty()) jars.assign(3, QL_Static::Ingredients::coffee);
            for (auto kind : jars) Click(Jar(kind));
            Click(Station().brewingButton->gameObject());
            if (!WaitFor(State::VIEWING_GLASS, 600)) {
                ADD_FAILURE() << "order " << i + 1 << " brewed: " << QL_ControllerInputManager::StateName(Now());
                break;
            }
            world.RunFor(0.5);
            Click(Station().serveGlassButton->gameObject());
        }
        return dealt;
    }
};

TEST_F(EndlessOrders, AnExtraMoveAlongTheShelfDealsTheSameOrders) {
    const auto quiet = Dealt(4, [&](int) { world.Step(40); });
    std::vector<std::string> heardAside;
    const auto moved = Dealt(4, [&](int i) {
        if (i != 1) return world.Step(40);
        Mixer& mixer = Mixer::On();
        Do("press Right", 20);
        Do("press Left", 20);
        heardAside = mixer.started;
    });
    EXPECT_TRUE(Mixer::Has(heardAside, "ButtonHover")) << Mixer::Text(heardAside);
    ASSERT_EQ(quiet.size(), 4u);
    EXPECT_EQ(moved, quiet);
}

}  // namespace
}  // namespace nc::test
