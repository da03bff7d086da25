// The shipped endless scene's mode selection as a player meets it: reached from the title's
// entry, its buttons take the mouse as soon as the screen shows through the scene change's
// fade; and after a run ended by the end-run question's Yes, nothing of the run is left to end.
#include <ostream>
#include <string>

#include "engine/ui/EventSystem.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/core/ui/QL_TransitionController.h"
#include "game/frontend/profiles/QL_ProfileSlotUI.h"
#include "game/frontend/title/QL_MainMenuButton.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ModeSelection : ShippedGame {
    static QL_EndlessModeManager& Controller() { return *engine::FindFirstObjectByType<QL_EndlessModeManager>(); }
    static QL_PopUpUI& Question() { return *QL_PopUpManager::Instance()->popUpConfirmationUI; }
    static bool Asked() {
        return Shown(Question().gameObject()) && (!Question().popUpCanvasGroup || Question().popUpCanvasGroup->alpha > 0);
    }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    // From the title (through name entry, the first time), its endless entry clicked, to the first
    // frame of the endless scene; a pad is in the player's hands first if `pad`.
    void ReachTheSelectionFromTheTitle(bool pad = false) {
        if (!named_) {
            named_ = true;
            ASSERT_NO_FATAL_FAILURE(OpenNameEntry());
            Do("press Return", 12);
            ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 240)) << Name(Now());
            world.RunFor(0.5);
            Do("press Return", 12);
        }
        ASSERT_TRUE(WaitFor(State::MAIN_MENU, 600)) << Name(Now());
        world.RunFor(1.0);
        auto& entries = QL_MainMenuManager::Instance()->buttonList;
        ASSERT_GT(entries.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(Click(entries[1]->gameObject()));  // the endless entry
        if (pad) {
            // Picked up as the title fades: the pad is the device in the player's hands.
            Do("attach pad XboxOne", 1);
            Do("press pad B", 1);
        }
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_ENDLESSMODE; }, 900)) << Scene();
        world.Step();
    }
    bool named_ = false;
    // A free brew ended at once by the end-run question, answered Yes as `yes` does.
    void EndTheRunByYes(void (*yes)(ModeSelection&)) {
        ASSERT_NO_FATAL_FAILURE(FreeBrew());
        ASSERT_TRUE(Shown(EndlessUi().endRunButton->gameObject()));
        ASSERT_NO_FATAL_FAILURE(Click(EndlessUi().endRunButton->gameObject()));
        ASSERT_TRUE(world.RunUntil([] { return Asked() && Now() == State::POP_UP_CONFIRMATION; }, 60)) << Name(Now());
        world.RunFor(0.5);
        yes(*this);
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 240)) << Name(Now());
        world.RunFor(1.0);
        ASSERT_TRUE(Shown(EndlessUi().otptionsGameModePanel));
        ASSERT_FALSE(Asked());
    }
};

struct Yes {
    const char* name;
    void (*answer)(ModeSelection&);
};
void PrintTo(const Yes& y, std::ostream* os) { *os << y.name; }

const Yes kYeses[] = {
    {"Mouse", [](ModeSelection& t) { t.Click(t.Question().yesButton->gameObject()); }},
    {"Keys", [](ModeSelection& t) { t.Do("press Return"); }},
    {"Pad",
     [](ModeSelection& t) {
         t.Do("attach pad XboxOne");
         auto selected = [] { return engine::ui::EventSystem::current()->currentSelectedGameObject(); };
         for (int i = 0; i < 3 && selected() != t.Question().yesButton->gameObject(); ++i) t.Do("press pad Left");
         t.Do("press pad A");
     }},
};

struct AfterYes : ModeSelection, ::testing::WithParamInterface<Yes> {};

// The mode selection that Yes brings back shows no End run button, and neither a click where it
// stood nor the pad's Select asks the question again: the selection keeps the input.
TEST_P(AfterYes, NothingIsLeftToEnd) {
    ASSERT_NO_FATAL_FAILURE(EndTheRunByYes(GetParam().answer));
    engine::GameObject* endRun = EndlessUi().endRunButton->gameObject();
    EXPECT_FALSE(Shown(endRun));
    // Where the button stood, clicked as a player who remembers it would.
    endRun->transform().parent()->gameObject()->SetActive(true);
    const auto corners = engine::ui::RectOf(endRun)->GetWorldCorners();
    endRun->transform().parent()->gameObject()->SetActive(false);
    engine::Input::Headless().PlaceMouse((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    world.Step();
    engine::Input::Headless().PressMouse(engine::MouseButton::Left);
    world.RunFor(1.0);
    EXPECT_FALSE(Asked());
    EXPECT_STREQ(Name(Now()), "ENDLESS_START_MENU");
    Do("attach pad XboxOne");
    Do("press pad Select", 30);
    EXPECT_FALSE(Asked());
    EXPECT_STREQ(Name(Now()), "ENDLESS_START_MENU");
    EXPECT_EQ(Controller().currentState, GameState::ENDLESS_MODE_SELECTMODE);
    // And the selection still plays: free brew again, with its End run button back.
    ASSERT_NO_FATAL_FAILURE(Click(EndlessUi().freeBrewModeButton->gameObject()));
    ASSERT_TRUE(WaitFor(State::BREWING)) << Name(Now());
    EXPECT_TRUE(Shown(endRun));
}

INSTANTIATE_TEST_SUITE_P(Shipped, AfterYes, ::testing::ValuesIn(kYeses),
                         [](const ::testing::TestParamInfo<Yes>& info) { return std::string("AnsweredBy") + info.param.name; });

// Reached from the title's endless entry: once the scene change's overlay has begun to fade and
// the mode selection shows through it, a click on its Title button is taken (the keys and the
// pad already have the screen then), and the game goes back to the title.
TEST_F(ModeSelection, TheTitleButtonTakesAClickAsTheScreenShows) {
    ASSERT_NO_FATAL_FAILURE(ReachTheSelectionFromTheTitle());
    QL_TransitionController* overlay = QL_ChangeScreen::Instance()->transitionController;
    // The first frames the selection shows through the overlay on its way out.
    ASSERT_TRUE(world.RunUntil(
        [&] { return overlay->gameObject()->activeInHierarchy() && overlay->canvasGroup->alpha < 0.9f; }, 300));
    ASSERT_TRUE(Shown(EndlessUi().otptionsGameModePanel));
    ASSERT_STREQ(Name(Now()), "ENDLESS_START_MENU");
    ASSERT_NO_FATAL_FAILURE(Click(EndlessUi().backToMainMenuButton->gameObject()));
    EXPECT_EQ(Controller().currentState, GameState::QUITGAME);
    EXPECT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
}

// While the scene change's overlay is still black over the selection, the player cannot see it:
// the keys and the pad wait, as the pointer does, and nothing they press picks a mode. Once the
// selection shows through, the same presses pick one.
TEST_F(ModeSelection, NothingIsPickedWhileTheOverlayIsBlack) {
    struct Way {
        const char* name;
        void (*pick)(ModeSelection&);
    };
    const Way ways[] = {
        {"keys",
         [](ModeSelection& t) {
             t.Do("press Right", 6);
             t.Do("press Return", 6);
         }},
        {"pad", [](ModeSelection& t) { t.Do("press pad A", 6); }},
        {"mouse", [](ModeSelection& t) { t.Click(t.EndlessUi().freeBrewModeButton->gameObject()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(ReachTheSelectionFromTheTitle(std::string(way.name) == "pad"));
        QL_TransitionController* overlay = QL_ChangeScreen::Instance()->transitionController;
        ASSERT_TRUE(overlay->CoversTheScreen());
        EXPECT_STREQ(Name(Now()), "TWEENING");
        world.RunFor(0.3);
        ASSERT_TRUE(overlay->CoversTheScreen()) << "the black was gone before a press could be tried";
        way.pick(*this);
        ASSERT_TRUE(world.RunUntil([&] { return !overlay->CoversTheScreen(); }, 120));
        EXPECT_TRUE(Shown(EndlessUi().otptionsGameModePanel)) << "a mode was picked in the black";
        world.Step(2);
        EXPECT_STREQ(Name(Now()), "ENDLESS_START_MENU");
        world.RunFor(0.5);
        way.pick(*this);
        EXPECT_TRUE(world.RunUntil([&] { return !Shown(EndlessUi().otptionsGameModePanel); }, 120))
            << "nothing picked once the selection shows";
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
    }
}

}  // namespace
}  // namespace nc::test
