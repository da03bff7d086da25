// The shipped endless scene in a free brew: a glass taken to latte art, served from there (or
// taken back to the counter), and the end-run question asked while the latte-art screen slides
// away. The question keeps the input as the serve goes on beneath it, so whichever way the
// player answers (the mouse, the keys, the pad) it goes, and the input is one the player can use:
// No leaves the station brewing again, Yes the mode selection.
#include <ostream>
#include <string>
#include <tuple>

#include "engine/ui/EventSystem.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct EndRunOverLatteArt : ShippedGame {
    static QL_EndlessModeDrinkManager& Station() { return *engine::FindFirstObjectByType<QL_EndlessModeDrinkManager>(); }
    static QL_EndlessModeManager& Controller() { return *engine::FindFirstObjectByType<QL_EndlessModeManager>(); }
    static LatteArtUIManager& LatteArtUi() { return *engine::FindFirstObjectByType<LatteArtUIManager>(); }
    static QL_PopUpUI& Question() { return *QL_PopUpManager::Instance()->popUpConfirmationUI; }
    static bool Asked() {
        return Shown(Question().gameObject()) && (!Question().popUpCanvasGroup || Question().popUpCanvasGroup->alpha > 0);
    }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    static engine::GameObject* Jar(QL_Static::Ingredients kind) {
        for (auto* b : Station().ingredientsButtons)
            if (b->GetComponent<QL_IngredientButton>()->value == kind) return b->gameObject();
        return nullptr;
    }
    // Coffee, coffee and milk brewed by the mouse; the glass offers latte art, and its screen opens.
    void OpenLatteArt() {
        ASSERT_NO_FATAL_FAILURE(FreeBrew());
        for (auto kind : {QL_Static::Ingredients::coffee, QL_Static::Ingredients::coffee, QL_Static::Ingredients::milk})
            ASSERT_NO_FATAL_FAILURE(Click(Jar(kind)));
        ASSERT_NO_FATAL_FAILURE(Click(Station().brewingButton->gameObject()));
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << Name(Now());
        world.RunFor(0.5);
        ASSERT_TRUE(Shown(Station().latteArtButton));
        ASSERT_NO_FATAL_FAILURE(Click(Station().latteArtButton));
        ASSERT_TRUE(WaitFor(State::LATTE_ART, 600)) << Name(Now());
        world.RunFor(1.0);
    }
};

// How the latte-art screen is left, and how the question is then answered.
struct Leave {
    const char* name;
    engine::ui::Button* (*button)();
};
struct Answer {
    const char* name;
    void (*no)(EndRunOverLatteArt&);
    void (*yes)(EndRunOverLatteArt&);
};
void PrintTo(const Leave& l, std::ostream* os) { *os << l.name; }
void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

const Leave kLeaves[] = {
    {"Served", [] { return EndRunOverLatteArt::LatteArtUi().serveLatteArtButton; }},
    {"TakenBack", [] { return EndRunOverLatteArt::LatteArtUi().backButton; }},
};

// The pad walks to the answer before it presses A (its first press after the mouse may only
// take the game back to the pad).
void PadPresses(EndRunOverLatteArt& t, engine::ui::Button* answer, const char* toward) {
    auto selected = [] { return engine::ui::EventSystem::current()->currentSelectedGameObject(); };
    for (int i = 0; i < 3 && selected() != answer->gameObject(); ++i) t.Do(toward);
    ASSERT_EQ(selected(), answer->gameObject());
    t.Do("press pad A");
}

const Answer kAnswers[] = {
    {"Mouse", [](EndRunOverLatteArt& t) { t.Click(t.Question().noButton->gameObject()); },
     [](EndRunOverLatteArt& t) { t.Click(t.Question().yesButton->gameObject()); }},
    {"Keys", [](EndRunOverLatteArt& t) { t.Do("press Escape"); }, [](EndRunOverLatteArt& t) { t.Do("press Return"); }},
    {"Pad",
     [](EndRunOverLatteArt& t) {
         t.Do("attach pad XboxOne");
         PadPresses(t, t.Question().noButton, "press pad Right");
     },
     [](EndRunOverLatteArt& t) {
         t.Do("attach pad XboxOne");
         PadPresses(t, t.Question().yesButton, "press pad Left");
     }},
};

struct AskedAsLatteArtCloses : EndRunOverLatteArt, ::testing::WithParamInterface<std::tuple<Leave, Answer>> {
    // The screen left by its button, the end of the run clicked a few frames later, while the
    // screen still slides away; then long enough for the serve (or the glass's return) to end.
    void AskAsItCloses(double thenWait = 3.0) {
        ASSERT_NO_FATAL_FAILURE(OpenLatteArt());
        ASSERT_NO_FATAL_FAILURE(Click(std::get<0>(GetParam()).button()->gameObject()));
        ASSERT_EQ(Controller().currentState, GameState::TWINNING);
        ASSERT_NO_FATAL_FAILURE(Click(EndlessUi().endRunButton->gameObject()));
        ASSERT_TRUE(world.RunUntil([] { return Asked() && Now() == State::POP_UP_CONFIRMATION; }, 30)) << Name(Now());
        world.RunFor(thenWait);
        ASSERT_TRUE(Asked());
        ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION) << Name(Now());
    }
};

TEST_P(AskedAsLatteArtCloses, NoGoesBackToTheStation) {
    const bool served = std::string(std::get<0>(GetParam()).name) == "Served";
    ASSERT_NO_FATAL_FAILURE(AskAsItCloses());
    ASSERT_NO_FATAL_FAILURE(std::get<1>(GetParam()).no(*this));
    world.RunFor(1.0);
    EXPECT_FALSE(Asked());
    // Served, the glass has gone and the jars wait; taken back, the glass waits to be served.
    EXPECT_STREQ(Name(Now()), served ? "BREWING" : "VIEWING_GLASS");
    EXPECT_FALSE(Shown(EndlessUi().otptionsGameModePanel));
    auto* use = served ? Station().ingredientsButtons.at(0) : Station().serveGlassButton;
    EXPECT_TRUE(Shown(use->gameObject()) && use->IsInteractable()) << use->gameObject()->name;
}

TEST_P(AskedAsLatteArtCloses, YesGoesToTheModeSelection) {
    ASSERT_NO_FATAL_FAILURE(AskAsItCloses());
    ASSERT_NO_FATAL_FAILURE(std::get<1>(GetParam()).yes(*this));
    world.RunFor(2.0);
    EXPECT_FALSE(Asked());
    EXPECT_STREQ(Name(Now()), "ENDLESS_START_MENU");
    EXPECT_TRUE(Shown(EndlessUi().otptionsGameModePanel));
}

// Yes at once, while the latte-art screen is still on its way out: what it was doing beneath
// (the serve, the glass's return) reaches neither the mode selection nor its input.
TEST_P(AskedAsLatteArtCloses, YesBeforeTheScreenHasGoneStaysAtTheModeSelection) {
    ASSERT_NO_FATAL_FAILURE(AskAsItCloses(0.1));
    ASSERT_EQ(Controller().currentState, GameState::ENDLESS_MODE_ENDRUN);
    ASSERT_NO_FATAL_FAILURE(std::get<1>(GetParam()).yes(*this));
    world.RunFor(3.0);
    EXPECT_FALSE(Asked());
    EXPECT_STREQ(Name(Now()), "ENDLESS_START_MENU");
    EXPECT_TRUE(Shown(EndlessUi().otptionsGameModePanel));
    EXPECT_EQ(Controller().currentState, GameState::ENDLESS_MODE_SELECTMODE);
}

INSTANTIATE_TEST_SUITE_P(Shipped, AskedAsLatteArtCloses,
                         ::testing::Combine(::testing::ValuesIn(kLeaves), ::testing::ValuesIn(kAnswers)),
                         [](const ::testing::TestParamInfo<std::tuple<Leave, Answer>>& info) {
                             return std::string(std::get<0>(info.param).name) + "AnsweredBy" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace nc::test
