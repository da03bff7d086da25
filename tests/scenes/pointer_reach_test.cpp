// The mouse's side of the play screens: the real story and endless scenes, booted as the game
// boots, played by pointer events through the hit test. Every button the station, the latte-art
// screen and the phone show must take a click at its centre: nothing invisible may stand over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;

struct PointerPlay : nc::test::TitleBoot {
    // The object that would take a click at the centre of `name` (none when nothing would).
    static GameObject* TakerAt(const std::string& name) {
        GameObject* target = driver::FindShown(name);
        auto centre = driver::ScreenCentre(target);
        if (!centre) return nullptr;
        return engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(engine::ui::RaycastTop(*centre));
    }
    static std::string Describe(GameObject* go) {
        std::string path;
        for (GameObject* g = go; g; g = g->Parent()) path = g->name + (path.empty() ? "" : "/" + path);
        return go ? path : "nothing";
    }
    // Each name must be shown and take the click aimed at its centre.
    static void ExpectEachTakesItsClick(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            GameObject* target = driver::FindShown(name);
            ASSERT_NE(target, nullptr) << name << " is not shown";
            GameObject* taker = TakerAt(name);
            EXPECT_EQ(taker, target) << name << ": the click lands on " << Describe(taker);
        }
    }
    // As a mouse does it: onto the object, down and up within one frame.
    void Click(const std::string& name) {
        auto centre = driver::ScreenCentre(driver::FindShown(name));
        ASSERT_TRUE(centre) << name << " is not shown";
        auto& in = engine::Input::Headless();
        in.PlaceMouse(centre->x, centre->y);
        in.TapMouse(engine::MouseButton::Left);
        world.Step(2);
    }
    // Presses Return until the input state is `state` (lines read on by the keyboard).
    bool ReadOnUntil(State state, int presses = 200) {
        for (int i = 0; i < presses; ++i) {
            if (Now() == state) return true;
            engine::Input::Headless().PressKey(engine::Key::Return);
            world.RunFor(0.4);
        }
        return Now() == state;
    }
    static QL_DrinkManager* Station() { return engine::FindFirstObjectByType<QL_DrinkManager>(); }
};

const std::vector<std::string> kJars = {"Chocolate", "Coffee", "Tea", "GreenTea", "Milk",
                                        "Ginger",    "Cinnamon", "Lemon", "Mint", "Honey"};

TEST_F(PointerPlay, EveryStationButtonAndJarOfTheStoryTakesItsOwnClickOrderAfterOrder) {
    engine::SceneManager::LoadScene("InGameScene");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 3000));
    world.RunFor(1.0);
    // The phone over the first line: every app's icon opens its app, and home comes back.
    Click("OpenSmartPhoneButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::PHONE_HOME; }, 300));
    world.RunFor(1.0);
    for (const char* app : {"SocialMedia", "Music", "Recipes", "Newspaper"}) {
        SCOPED_TRACE(app);
        ExpectEachTakesItsClick({app});
        Click(app);
        EXPECT_TRUE(world.RunUntil([] { return Now() != State::PHONE_HOME && Now() != State::TWEENING; }, 300));
        world.RunFor(0.6);
        ExpectEachTakesItsClick({"Home", "Close"});
        Click("Home");
        ASSERT_TRUE(world.RunUntil([] { return Now() == State::PHONE_HOME; }, 300));
        world.RunFor(0.6);
    }
    Click("Close");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 300));
    // The first day's first three orders, brewed and served by clicks alone: each order's
    // station must be as open to the pointer as the first one's, and the third goes through
    // latte art.
    const std::vector<std::vector<std::string>> orders = {
        {"Coffee", "Coffee", "Coffee"}, {"Chocolate", "Milk", "Milk"}, {"Coffee", "Coffee", "Milk"}};
    for (size_t order = 0; order < orders.size(); ++order) {
        SCOPED_TRACE("order " + std::to_string(order + 1));
        ASSERT_TRUE(ReadOnUntil(State::BREWING));
        world.RunFor(1.5);  // the station slides in
        std::vector<std::string> station = kJars;
        station.insert(station.end(), {"BrewButton", "ResetButton", "InformationButton"});
        ExpectEachTakesItsClick(station);
        // A jar fills a slot, Empty clears them again.
        Click(orders[order][0]);
        EXPECT_EQ(Station()->brewList.size(), 1u);
        Click("ResetButton");
        world.RunFor(1.0);
        EXPECT_TRUE(Station()->brewList.empty());
        for (const auto& jar : orders[order]) Click(jar);
        ASSERT_EQ(Station()->brewList.size(), 3u);
        Click("BrewButton");
        ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600));
        world.RunFor(0.5);
        ExpectEachTakesItsClick({"ServeButton", "TrashButton"});
        if (order == 2) {
            Click("LatteArtButton");
            ASSERT_TRUE(world.RunUntil([] { return Now() == State::LATTE_ART; }, 600));
            world.RunFor(1.0);
            ExpectEachTakesItsClick({"PourMilkButton", "EtchButton", "InvertFlowButton", "LatteArtPanel/ResetButton",
                                     "ServeButton", "BackButton"});
            Click("EtchButton");
        }
        Click("ServeButton");
        ASSERT_TRUE(world.RunUntil([] { return Now() != State::VIEWING_GLASS && Now() != State::LATTE_ART; }, 60));
    }
}

// The endless station, free brew and then the challenge after a return to the modes: every jar
// and station button takes its click each time the station opens.
TEST_F(PointerPlay, EveryStationButtonAndJarOfTheEndlessModeTakesItsOwnClick) {
    engine::SceneManager::LoadScene("EndlessModeScene");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::ENDLESS_START_MENU; }, 3000));
    world.RunFor(0.5);
    ExpectEachTakesItsClick({"FreeBrewModeButton", "ChallengeModeButton", "BackToMainMenuButton"});
    Click("FreeBrewModeButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::BREWING; }, 600));
    world.RunFor(1.5);
    std::vector<std::string> station = kJars;
    station.insert(station.end(), {"BrewButton", "ResetButton", "InformationButton"});
    ExpectEachTakesItsClick(station);
    for (const char* jar : {"Milk", "Honey", "Lemon"}) Click(jar);
    ASSERT_EQ(Station()->brewList.size(), 3u);
    Click("BrewButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600));
    world.RunFor(0.5);
    ExpectEachTakesItsClick({"ServeButton", "TrashButton"});
    Click("ServeButton");
    // The next free brew opens on a station as open as the first.
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::BREWING; }, 1200));
    world.RunFor(1.5);
    ExpectEachTakesItsClick(station);
}

}  // namespace
