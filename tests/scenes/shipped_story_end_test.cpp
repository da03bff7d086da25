// The story's end as a player meets it with the phone in hand: the bad ending's lines read on
// alone (auto dialogue) while the phone is up, and in some cases an app is tapped in the last
// moments. When the story ends the phone is put away and no app comes up after it; on the
// thank-you screen the directions, the phone's keys and clicks beside the button reach nothing
// else, and the button still leads to the title. Played by the pad and by the keyboard and mouse.
#include <string>
#include <vector>

#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedStoryEnd : ShippedGame {
    static QL_GameManager& Game() { return *QL_GameManager::Instance(); }
    static QL_SmartPhoneManager& Phone() { return *QL_SmartPhoneManager::ScenePhone(); }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static bool PhoneState(State s) {
        return static_cast<int>(s) >= static_cast<int>(State::PHONE_HOME) &&
               static_cast<int>(s) <= static_cast<int>(State::PHONE_NEWSPAPER_DETAIL);
    }
    static bool StoryOver() { return Game().GetGameState() == GameState::QUITGAME; }
    static std::string Selected() {
        auto* es = engine::ui::EventSystem::current();
        engine::GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
        return go ? go->name : "nothing";
    }
    // Anything of the phone a player could see or reach: the phone itself, its backdrop, a page
    // of an app, an app's splash.
    static std::string PhoneLeftOut() {
        QL_SmartPhoneManager& p = Phone();
        if (p.IsActive()) return "the phone is up";
        if (Shown(p.smartPhoneBGPanel)) return "the phone's backdrop shows";
        if (p.splashScreen || Shown(p.splashScreenImage->gameObject())) return "an app's splash shows";
        if (Shown(p.newsPaperScreenPanel->gameObject())) return "the newspaper app shows";
        if (Shown(p.socialMediaScreenPanel->gameObject())) return "the social media app shows";
        if (PhoneState(Now())) return "the input is the phone's " + StateName();
        return "";
    }
    // The next night of a barista whose points have fallen too low, with auto dialogue on: its
    // three lines go on alone and the cafe closes for good.
    void EnterTheBadEndingReadAlone(bool pad) {
        if (Scene() != QL_Static::SCENE_MAIN_MENU) {
            Reload();
            ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        }
        EnterTheBadEnding();
        ASSERT_TRUE(world.RunUntil([] { return QL_GameManager::Instance()->startUpDone; }, 600));
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE)) << StateName();
        if (pad) Do("attach pad XboxOne");
        else Do("detach pad");
        // Auto dialogue on, by the pad's LB or a click on its button (it stays on from one
        // case to the next).
        if (!QL_Static::userSettingsData->autoDialogue) {
            if (pad) Do("press pad LB");
            else Click(engine::FindFirstObjectByType<QL_AutoDialogueButton>()->gameObject());
        }
        ASSERT_TRUE(QL_Static::userSettingsData->autoDialogue);
        // The line on screen was said before and waits: read on, the next ones go alone.
        if (pad) {
            Do("press pad A");
        } else {
            Do("place mouse 700 540");
            Do("press mouse left");
        }
        // The first press on the other device may only take the controls over.
        bool raised = false;
        for (int i = 0; i < 3 && !raised; ++i) {
            Do(pad ? "press pad X" : "press Tab");
            raised = WaitFor(State::PHONE_HOME, 60);
        }
        ASSERT_TRUE(raised) << StateName();
    }
};

TEST_F(ShippedStoryEnd, TheStorysEndPutsThePhoneAwayAndLeavesOnlyTheThankYouToPress) {
    enum class App { None, UpBeforeTheEnd, SplashAtTheEnd, TappedAtTheEnd };
    struct Device {
        const char* how;
        bool pad;
        const char* tapApp;               // presses an app's icon; none: a click on the newspaper's
        std::vector<const char*> presses;  // what may no longer reach anything but the thank-you
        const char* press;                 // presses the thank-you button
    };
    const Device devices[] = {
        {"pad", true, "press pad A",
         {"press pad Up", "press pad Down", "press pad Left", "press pad Right", "move left stick 0 1",
          "center left stick", "move left stick -1 0", "center left stick", "press pad X", "press pad B",
          "press pad Y", "press pad RB", "press pad LB"},
         "press pad A"},
        {"keyboard and mouse", false, nullptr,
         {"press UpArrow", "press DownArrow", "press LeftArrow", "press RightArrow", "press Tab", "press Escape",
          "click phone", "click backdrop", "place mouse 5 5", "press mouse left"},
         "press Return"}};
    for (const Device& d : devices) {
        int raisedToTheEnd = -1;  // frames from the phone's raise to the story's end
        for (App app : {App::None, App::UpBeforeTheEnd, App::SplashAtTheEnd, App::TappedAtTheEnd}) {
            SCOPED_TRACE(std::string(d.how) + ", app case " + std::to_string(static_cast<int>(app)));
            EnterTheBadEndingReadAlone(d.pad);
            if (HasFatalFailure()) return;
            // The app's icon pressed this many frames before the end: its splash over well
            // before, its splash still up at the end, or in the end's own frame.
            const int tapBefore = app == App::UpBeforeTheEnd ? 90 : app == App::SplashAtTheEnd ? 20 : 1;
            int frame = 0;
            for (; !StoryOver() && frame < 60 * 60; ++frame) {
                if (app != App::None && frame == raisedToTheEnd - tapBefore) {
                    ASSERT_EQ(Now(), State::PHONE_HOME) << StateName();
                    if (d.tapApp) {
                        ASSERT_TRUE(engine::Input::Headless().Do(d.tapApp));
                    } else {
                        Click(Phone().newsPaperAppButton->gameObject());
                    }
                }
                world.Step();
            }
            ASSERT_TRUE(StoryOver()) << StateName();
            if (app == App::None) raisedToTheEnd = frame;
            ASSERT_GT(raisedToTheEnd, 120);

            // From the end on, nothing of the phone comes up or takes the input, whatever its
            // slides and splashes had pending; the thank-you screen shows.
            for (int i = 0; i < 180; ++i) {
                world.Step();
                if (i >= 45) {
                    ASSERT_EQ(PhoneLeftOut(), "") << i << " frames after the end";
                }
                ASSERT_FALSE(PhoneState(Now())) << StateName() << ", " << i << " frames after the end";
            }
            ASSERT_TRUE(Shown(Game().thankYouScreen));
            ASSERT_EQ(Selected(), "ThankYouButton");

            for (const std::string step : d.presses) {
                if (step == "click phone") Click(Phone().openSmartPhoneButton->gameObject());
                else if (step == "click backdrop") Click(Phone().smartPhoneBGPanel);
                else Do(step);
                world.RunFor(0.7);
                EXPECT_EQ(PhoneLeftOut(), "") << "after " << step;
                EXPECT_TRUE(Shown(Game().thankYouScreen)) << "after " << step;
                EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME) << "after " << step;
                // A click beside the button takes the selection, which comes straight back.
                EXPECT_EQ(Selected(), "ThankYouButton") << "after " << step;
            }
            Do(d.press);
            ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
            world.RunFor(1.5);
        }
    }
}

}  // namespace
}  // namespace nc::test
