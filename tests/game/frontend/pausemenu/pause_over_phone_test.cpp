// The pause menu and its options opened over the raised phone, in the game as it ships: the
// menu moves its own cursor, so the pad and the keys press only the menu's row, never a button
// of the phone beneath it that the UI selection could have wandered onto (a click on an option's
// slider or step button leaves the selection there, and a move from it may reach the phone's
// Back below).
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct PauseOverPhone : ShippedGame {
    static QL_SmartPhoneManager* Phone() { return engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static bool PhoneUp() { return Phone() && Phone()->IsActive() && !Phone()->isTweening; }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static engine::GameObject* Selected() {
        auto* es = engine::ui::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    static bool OnThePhone(const engine::GameObject* go) {
        return go && Phone() && engine::ui::Holds(Phone()->smartPhonePanel->gameObject(), go);
    }
    // Each command, then half a second of play.
    void Play(const std::vector<std::string>& commands) {
        for (const auto& c : commands) {
            Do(c);
            world.RunFor(0.5);
        }
    }
    // From the title into the scene's brewing station, by the pad.
    void ToTheStation(const std::string& scene) {
        if (Scene() != QL_Static::SCENE_MAIN_MENU) {
            Reload();
            ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        }
        if (scene == QL_Static::SCENE_INGAME) {
            EnterStory();
        } else {
            Enter(scene);
            ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 3000)) << StateName();
        }
        world.RunFor(1.0);
        Do("attach pad XboxOne");
        ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << StateName();
        world.RunFor(2.0);
    }
};

// At the station with the phone up, Start and the Options entry; a click on an option's control
// low in the panel (the endless volume's slider, the story's text-speed step), then a move down
// and a press, by the pad or by the keys: the options step their own cursor and press their own
// row, the phone stays up with none of its buttons marked or pressed, and the way back is the
// usual one (B or Escape closes the options and resumes to the phone, and the phone's B or Tab
// lowers it to the station).
TEST_F(PauseOverPhone, TheOptionsOverThePhonePressNothingOfThePhone) {
    struct Device {
        const char* name;
        std::string down, press, back, lower;
    };
    const Device pad{"the pad", "press pad Down", "press pad A", "press pad B", "press pad B"};
    const Device keys{"the keys", "press DownArrow", "press Return", "press Escape", "press Tab"};
    struct Case {
        std::string scene;
        engine::ui::Selectable* (*clicked)(QL_OptionsUIManager&);
        const Device& device;
    };
    auto endlessSlider = [](QL_OptionsUIManager& m) -> engine::ui::Selectable* { return m.ambienceContent->sliderValue; };
    auto storyStep = [](QL_OptionsUIManager& m) -> engine::ui::Selectable* { return m.textSpeedContent->plusButton; };
    const Case cases[] = {
        {QL_Static::SCENE_ENDLESSMODE, endlessSlider, pad},
        {QL_Static::SCENE_ENDLESSMODE, endlessSlider, keys},
        {QL_Static::SCENE_INGAME, storyStep, pad},
        {QL_Static::SCENE_INGAME, storyStep, keys},
    };
    for (const Case& c : cases) {
        const Device& d = c.device;
        SCOPED_TRACE(c.scene + " by " + d.name);
        ASSERT_NO_FATAL_FAILURE(ToTheStation(c.scene));
        Play({"press pad X"});
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
        ASSERT_TRUE(PhoneUp());
        Play({"press pad Start"});
        ASSERT_EQ(Now(), State::MENU_IN_GAME) << StateName();
        QL_OptionsUIManager* menu = QL_OptionsUIManager::Instance();
        ASSERT_NE(menu, nullptr);
        Click(menu->optionsMenuButton->gameObject());
        ASSERT_TRUE(WaitFor(State::OPTION_IN_GAME, 120)) << StateName();
        world.RunFor(0.5);
        Click(c.clicked(*menu)->gameObject());
        world.RunFor(0.5);
        if (&d == &keys) Play({d.down});  // the first arrow only picks the cursor up
        else Do("attach pad XboxOne");    // the pad again after the mouse
        Play({d.down});
        EXPECT_FALSE(OnThePhone(Selected())) << "the phone's " << Selected()->name << " is marked under the options";
        Play({d.press});
        world.RunFor(1.5);
        EXPECT_TRUE(PhoneUp()) << "the phone went down under the options";
        EXPECT_TRUE(Now() == State::OPTION_IN_GAME || Now() == State::MENU_IN_GAME) << StateName();
        EXPECT_TRUE(Shown(menu->optionsCanvasPanel) || Shown(menu->gamePausedCanvasPanel));
        if (Now() == State::OPTION_IN_GAME) Play({d.back});
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 180)) << StateName();
        Play({d.back});
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
        EXPECT_TRUE(PhoneUp());
        Play({d.lower});
        EXPECT_TRUE(WaitFor(State::BREWING, 120)) << StateName();
        EXPECT_FALSE(Phone()->IsActive());
    }
}

}  // namespace
}  // namespace nc::test
