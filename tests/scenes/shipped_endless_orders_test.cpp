// A seeded endless challenge deals the same orders whatever the player hears and sees on the way:
// an extra move along the shelf with its sound, a longer look at the title's pans, cars and
// walkers passing outside while the player lingers, or a customer's slam shaking the screen
// leave every later order as it was.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeRequestDrinkManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/story/stage/QL_CharacterSpineData.h"
#include "scenes/links/QL_EndlessModeSpineCustomer.h"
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
    // (three coffees when it asks for no jars by name); the sequence is seeded at the title, which
    // stays `atTitle` seconds more, and the mode menu waits `atMenu` seconds; `aside(i)` runs
    // before the i-th order's jars.
    std::vector<std::string> Dealt(int orders, const std::function<void(int)>& aside, double atTitle = 0,
                                   double atMenu = 1.0) {
        std::vector<std::string> dealt;
        BackToTitle();
        engine::Random::InitState(20261231);
        if (atTitle > 0) world.RunFor(atTitle);
        Enter(QL_Static::SCENE_ENDLESSMODE);
        EXPECT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(atMenu);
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

// A profile that has met two of the cast besides the first: the werewolf takes every other order,
// and a wrong drink makes it slam the counter. The endless customer passes its animation's events
// to no handler (its slam is silent and still there), so where a case wants the slam to shake the
// screen the werewolf's handler is given the customer the way the story's stage gives it a
// character.
struct EndlessOrdersWithTheWerewolf : EndlessOrders {
    void SetUp() override {
        EndlessOrders::SetUp();
        for (const char* key : {"Corrin", "Werebrannoc", "Kessa"}) QL_Static::UnlockCharacter(key, {}, false);
        ASSERT_GT(QL_Static::CheckContainsUnlockedCharacterDataIdx("Werebrannoc"), 0);
    }
    static bool WerewolfServes() {
        const auto& customer = Station().requestDrinkManager->previousCharacter;
        return customer && customer->characterNameKey == "Werebrannoc";
    }
    // Three seconds of the order, frame by frame; with `slam`, the werewolf slams all along.
    // True when the screen moved off its place meanwhile.
    bool Linger(bool slam) {
        engine::Camera* camera = engine::Camera::main();
        EXPECT_NE(camera, nullptr);
        if (!camera) return false;
        const engine::Vector3 rest = camera->transform().localPosition;
        if (slam) {
            auto* generator = Station().requestDrinkManager;
            auto* customer = dynamic_cast<QL_EndlessModeSpineCustomer*>(generator->customer);
            EXPECT_TRUE(customer && customer->characterSpawn);
            if (customer && customer->characterSpawn) customer->characterSpawn->InitHandleEvent(generator->previousCharacter);
            generator->CharacterResponseDrink(false);
        }
        bool shook = false;
        for (int frame = 0; frame < 90; ++frame) {
            world.Step();
            shook = shook || camera->transform().localPosition != rest;
        }
        return shook;
    }
};

TEST_F(EndlessOrdersWithTheWerewolf, WhatRunsOnItsOwnClockDealsTheSameOrders) {
    bool quietShook = false;
    const auto quiet = Dealt(4, [&](int) { quietShook = Linger(false) || quietShook; });
    ASSERT_EQ(quiet.size(), 4u);
    EXPECT_FALSE(quietShook);

    struct Case {
        const char* what;
        double atTitle;
        double atMenu;
        bool slam;
    };
    const Case cases[] = {
        {"the title's pans ran on for half a minute", 30, 1.0, false},
        {"cars and walkers passed outside while the mode menu waited a minute", 0, 60, false},
        {"the werewolf slammed the counter and shook the screen", 0, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool shook = false, slammed = false;
        const auto dealt = Dealt(
            4,
            [&](int) {
                const bool now = c.slam && WerewolfServes();
                slammed = slammed || now;
                shook = Linger(now) || shook;
            },
            c.atTitle, c.atMenu);
        if (c.slam) {
            EXPECT_TRUE(slammed) << "the werewolf took none of the orders";
            EXPECT_TRUE(shook) << "the slam did not shake the screen";
        }
        EXPECT_EQ(dealt, quiet);
    }
}

TEST_F(EndlessOrdersWithTheWerewolf, TheStreetSendsCarsWhileTheModeMenuWaits) {
    BackToTitle();
    Enter(QL_Static::SCENE_ENDLESSMODE);
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
    Mixer& mixer = Mixer::On();
    world.RunFor(60);
    EXPECT_TRUE(Mixer::Has(mixer.started, "CarPassing")) << Mixer::Text(mixer.started);
}

}  // namespace
}  // namespace nc::test
