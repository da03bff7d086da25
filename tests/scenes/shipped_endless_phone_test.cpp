// The shipped endless scene with the phone up over a free brew: an app tapped, and the end-run
// question asked during its splash and answered No. The question keeps the input and the screen
// past the splash; the app comes up once No is resumed, with its own input, and keeps it when the
// phone is handed back to the player later (the pad's shoulders, the keys' first arrow, a pad
// plugged in); the pause menu then opens over it and closes back into it. Played by the pad, the
// keyboard and the mouse, as a player would. The app is tapped with the mouse in each: while a
// splash shows, the pad's focus stays on the phone, where Select asks nothing.
#include <functional>

#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedEndlessPhone : ShippedGame {
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static QL_EndlessModeUIManager& Ui() { return EndlessUi(); }
    static QL_PopUpUI& Question() { return *QL_PopUpManager::Instance()->popUpConfirmationUI; }
    static bool Asked() {
        return Shown(Question().gameObject()) && (!Question().popUpCanvasGroup || Question().popUpCanvasGroup->alpha > 0);
    }
    static bool Paused() {
        auto* menu = QL_OptionsUIManager::Instance();
        return menu && Shown(menu->gamePausedCanvasPanel);
    }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    // The pad raises the phone and takes its focus to the station beside it, where Select asks.
    void RaiseByPadToTheStation() {
        Do("attach pad XboxOne");
        Do("press pad X", 60);
        Do("press pad RB");
    }
    // A free brew, the phone raised, an app tapped and the end-run question asked during the
    // app's splash; then on, far past the splash.
    void AskDuringTheSplash(const std::function<void()>& raise, engine::ui::Button* QL_SmartPhoneManager::*app,
                            const std::function<void()>& ask) {
        ASSERT_NO_FATAL_FAILURE(FreeBrew());
        raise();
        world.RunFor(1.0);
        ASSERT_TRUE(Phone().IsActive());
        Click((Phone().*app)->gameObject());
        world.Step(5);
        ASSERT_TRUE(Phone().splashScreen);
        ASSERT_NO_FATAL_FAILURE(ask());
        world.RunFor(2.0);
    }
    // The stick's first touch hands the controls back from the mouse's tap.
    void TouchStick() {
        Do("move left stick 0 0.2");
        Do("move left stick 0 0");
    }
    void AskByPad() {
        TouchStick();
        Do("press pad Select");
    }
};

// The endless mode plays no day of the story: the phone's date line reads the story's first
// date, not the clock's zero.
TEST_F(ShippedEndlessPhone, ThePhoneRaisedInAFreeBrewReadsTheStorysFirstDate) {
    ASSERT_NO_FATAL_FAILURE(FreeBrew());
    Do("attach pad XboxOne");
    Do("press pad X", 60);
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << Name(Now());
    ASSERT_NE(Phone().smartphoneDateText, nullptr);
    EXPECT_EQ(Phone().smartphoneDateText->text, "Tuesday, September 22nd, 2020");
}

TEST_F(ShippedEndlessPhone, AnAppTappedAsTheEndRunIsAskedComesUpAfterNoWithItsOwnInput) {
    const struct Case {
        const char* how;
        std::function<void()> raise, ask, answerNo, giveBack, pause;
        bool padAttached = true;
    } cases[] = {
        {"pad", [&] { RaiseByPadToTheStation(); }, [&] { AskByPad(); },
         [&] { Do("press pad B"); },
         [&] {
             Do("press pad RB");
             Do("press pad LB");
         },
         [&] { Do("press pad Start"); }},
        {"keyboard", [&] { Do("press Tab", 60); }, [&] { Click(Ui().endRunButton->gameObject()); },
         [&] { Do("press Escape"); }, [&] { Do("press LeftArrow"); }, [&] { Do("press Escape"); }, false},
        {"mouse, then a pad plugged in", [&] { Click(Phone().openSmartPhoneButton->gameObject()); },
         [&] { Click(Ui().endRunButton->gameObject()); }, [&] { Click(Question().noButton->gameObject()); },
         [&] { Do("attach pad XboxOne"); }, [&] { Do("press pad Start"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(AskDuringTheSplash(c.raise, &QL_SmartPhoneManager::recipesDrinkAppButton, c.ask));
        // Far past the splash the question keeps the input and the screen.
        EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION) << Name(Now());
        EXPECT_TRUE(Asked());
        c.answerNo();
        EXPECT_TRUE(WaitFor(State::PHONE_DRINK, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_TRUE(Shown(Phone().recipesDrinkScreenpanel->gameObject()));

        c.giveBack();
        world.RunFor(0.5);
        EXPECT_EQ(Now(), State::PHONE_DRINK) << Name(Now());
        EXPECT_FALSE(Asked());
        EXPECT_TRUE(Shown(Phone().recipesDrinkScreenpanel->gameObject()));
        c.pause();
        EXPECT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        EXPECT_TRUE(Paused());
        c.pause();  // Start and Escape resume too
        EXPECT_TRUE(WaitFor(State::PHONE_DRINK, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Now(), State::PHONE_DRINK) << Name(Now());

        if (c.padAttached) Do("detach pad");
        Reload();
    }
}


// The recipes app lays its list out for a frame before it takes its page's input: the pause
// menu opened by Start or Escape in that very frame keeps the input, and its resume gives the
// app its page back.
TEST_F(ShippedEndlessPhone, ThePauseMenuOpenedAsTheRecipesComeUpKeepsTheInput) {
    const struct Case {
        const char* how;
        std::function<void()> raiseAndTap;
        const char* pause;
        bool padAttached;
    } cases[] = {
        {"pad",
         [&] {
             Do("attach pad XboxOne");
             Do("press pad X", 60);
             Do("press pad Down");
             ASSERT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
                       Phone().recipesDrinkAppButton->gameObject());
             Do("press pad A", 0);
         },
         "press pad Start", true},
        {"keyboard and mouse",
         [&] {
             Do("press Tab", 60);
             Click(Phone().recipesDrinkAppButton->gameObject());
         },
         "press Escape", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(FreeBrew());
        ASSERT_NO_FATAL_FAILURE(c.raiseAndTap());
        ASSERT_TRUE(world.RunUntil([] { return Now() == State::PHONE_DRINK; }, 120)) << Name(Now());
        Do(c.pause);
        world.RunFor(1.0);
        EXPECT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        EXPECT_TRUE(Paused());
        Do(c.pause);
        EXPECT_TRUE(WaitFor(State::PHONE_DRINK, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Now(), State::PHONE_DRINK) << Name(Now());
        EXPECT_TRUE(Shown(Phone().recipesDrinkScreenpanel->gameObject()));
        if (c.padAttached) Do("detach pad");
        Reload();
    }
}

// An app tapped as the end-run question opens, and the question answered Yes once the app's
// splash is long over: the run ends with the phone down and no app page left behind. The next
// run's phone opens the same app with its own page and input, which the shoulders (or the keys'
// first arrow), the pause menu and its resume hand back, and whose B goes home and then puts the
// phone down into the station's input. Once, the app came up under the question with the
// question's input as its page's, and each later visit to it put a question's input up with no
// question shown, until the phone went down over it.
TEST_F(ShippedEndlessPhone, AnAppTappedAsTheRunIsEndedOpensInTheNextRunWithItsOwnInput) {
    const struct Case {
        const char* how;
        std::function<void()> raise, ask, answerYes, giveBack, pause, back;
        bool padAttached = true;
    } cases[] = {
        {"pad", [&] { RaiseByPadToTheStation(); }, [&] { AskByPad(); },
         [&] {
             Do("press pad Left");
             ASSERT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), Question().yesButton->gameObject());
             Do("press pad A");
         },
         [&] {
             TouchStick();
             Do("press pad RB");
             ASSERT_EQ(Now(), State::BREWING) << Name(Now());
             Do("press pad LB");
         },
         [&] { Do("press pad Start"); }, [&] { Do("press pad B"); }},
        {"keyboard and mouse", [&] { Do("press Tab", 60); }, [&] { Click(Ui().endRunButton->gameObject()); },
         [&] { Click(Question().yesButton->gameObject()); }, [&] { Do("press LeftArrow"); },
         [&] { Do("press Escape"); }, [&] { Click(Phone().backSmartPhoneButton->gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(AskDuringTheSplash(c.raise, &QL_SmartPhoneManager::socialMediaAppButton, c.ask));
        ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION) << Name(Now());
        ASSERT_NO_FATAL_FAILURE(c.answerYes());
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 300)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_FALSE(Phone().IsActive());
        EXPECT_FALSE(Asked());

        // The next run: the phone up again and the same app opened.
        Click(Ui().freeBrewModeButton->gameObject());
        ASSERT_TRUE(WaitFor(State::BREWING)) << Name(Now());
        world.RunFor(1.0);
        c.raise();
        world.RunFor(1.0);
        ASSERT_TRUE(Phone().IsActive());
        Click(Phone().socialMediaAppButton->gameObject());
        EXPECT_TRUE(WaitFor(State::PHONE_SOCMED, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_EQ(Now(), State::PHONE_SOCMED) << Name(Now());
        EXPECT_TRUE(Shown(Phone().socialMediaScreenPanel->gameObject()));

        ASSERT_NO_FATAL_FAILURE(c.giveBack());
        world.RunFor(0.5);
        EXPECT_EQ(Now(), State::PHONE_SOCMED) << Name(Now());
        c.pause();
        EXPECT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        EXPECT_TRUE(Paused());
        c.pause();
        EXPECT_TRUE(WaitFor(State::PHONE_SOCMED, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_EQ(Now(), State::PHONE_SOCMED) << Name(Now());
        EXPECT_FALSE(Asked());
        EXPECT_TRUE(Shown(Phone().socialMediaScreenPanel->gameObject()));

        c.back();
        world.RunFor(0.5);
        EXPECT_EQ(Now(), State::PHONE_HOME) << Name(Now());
        EXPECT_TRUE(Shown(Phone().homeScreenPanel));
        c.back();
        EXPECT_TRUE(WaitFor(State::BREWING, 120)) << Name(Now());
        world.RunFor(1.0);
        EXPECT_EQ(Now(), State::BREWING) << Name(Now());
        EXPECT_FALSE(Phone().IsActive());

        if (c.padAttached) Do("detach pad");
        Reload();
    }
}

}  // namespace
}  // namespace nc::test
