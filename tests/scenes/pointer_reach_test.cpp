// The mouse's side of the play screens: the real story and endless scenes, booted as the game
// boots, played by pointer events through the hit test. Every button the station, the latte-art
// screen and the phone show must take a click at its centre: nothing invisible may stand over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "engine/core/Application.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtTools.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/cafe/latteart/QL_CupHandler.h"
#include "game/cafe/latteart/QL_LookToMouse.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/game/frontend/title/title_fixture.h"
#include "tests/game/story/story_fixture.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;

struct PointerPlay : nc::test::TitleBoot {
    // The object that would take a click at the centre of `name` (none when nothing would).
    static GameObject* TakerAt(const std::string& name) { return TakerAt(driver::FindShown(name)); }
    static GameObject* TakerAt(GameObject* target) {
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
        GameObject* go = driver::FindShown(name);
        ASSERT_NE(go, nullptr) << name << " is not shown";
        ClickOn(go);
    }
    void ClickOn(GameObject* go) {
        auto centre = driver::ScreenCentre(go);
        ASSERT_TRUE(centre) << Describe(go) << " is not shown";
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
    const auto& orders = nc::test::kFirstNightOrders;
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
            ExpectEachTakesItsClick({"PourMilkButton", "EtchButton", "InvertFlowButton", "LatteArtLayout/ResetButton",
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

// Endless mode: Escape closes the pause menu's options; their slide ends, and in the frame before
// the run hands the input back to the pause menu (still TWEENING) the pointer clicks the menu's
// quit entry, shown beneath once more. The click asks nothing, and the input comes back to the
// pause menu with no question under it; there the quit entry's click asks the question, which
// then holds the input until No. (The story's controller hands the input back in the frame the
// slide ends, so its pause menu has no such frame.)
TEST_F(PointerPlay, AClickAsTheEndlessOptionsCloseAsksNothingAndTheMenuAsksOnceBack) {
    auto& in = engine::Input::Headless();
    auto reaches = [](GameObject* go) { return go && TakerAt(go) == go; };
    auto clickOn = [&](GameObject* go) {
        // Nothing stands over it: without a hold the click would land.
        ASSERT_TRUE(reaches(go)) << Describe(TakerAt(go)) << " takes the click meant for " << Describe(go);
        ClickOn(go);
    };
    auto asked = [] {
        QL_PopUpUI* question = QL_PopUpManager::Instance()->popUpConfirmationUI;
        return question->gameObject()->activeInHierarchy() &&
               (!question->popUpCanvasGroup || question->popUpCanvasGroup->alpha > 0);
    };
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;  // as the scene changer sets it
    engine::SceneManager::LoadScene("EndlessModeScene");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::ENDLESS_START_MENU; }, 3000));
    world.RunFor(0.5);
    Click("FreeBrewModeButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::BREWING; }, 600));
    world.RunFor(1.0);
    QL_OptionsUIManager* menu = QL_OptionsUIManager::Instance();
    ASSERT_TRUE(menu && menu->PanelInUse());
    in.PressKey(engine::Key::Escape);
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::MENU_IN_GAME; }, 120));
    world.RunFor(0.5);
    clickOn(menu->PanelInUse()->optionsMenuButton->gameObject());
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::OPTION_IN_GAME; }, 120));
    world.RunFor(0.5);
    in.PressKey(engine::Key::Escape);
    world.Step(2);
    ASSERT_EQ(Now(), State::TWEENING);
    GameObject* quit = menu->PanelInUse()->quitGameButton->gameObject();
    ASSERT_TRUE(world.RunUntil([&] { return reaches(quit) || Now() != State::TWEENING; }, 180));
    ASSERT_EQ(Now(), State::TWEENING);
    clickOn(quit);
    ASSERT_TRUE(world.RunUntil([] { return Now() != State::TWEENING; }, 120));
    world.RunFor(0.5);
    EXPECT_EQ(Now(), State::MENU_IN_GAME);
    EXPECT_FALSE(asked());
    clickOn(quit);
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::POP_UP_CONFIRMATION; }, 120));
    world.RunFor(0.5);
    EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_TRUE(asked());
    // No, and Escape resumes the play beneath.
    clickOn(QL_PopUpManager::Instance()->popUpConfirmationUI->noButton->gameObject());
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::MENU_IN_GAME; }, 120));
    world.RunFor(0.5);
    in.PressKey(engine::Key::Escape);
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::BREWING; }, 120));
}

}  // namespace

namespace {

// What the latte-art screen holds while closed: no tool, no surface, the cup unturned, the flow
// as it was, nothing held on its handle or its picture.
struct LatteArtAtRest {
    size_t tools;
    bool surface;
    float turn;
    bool reversed;
    bool handleHeld;
    bool pointerOnPicture;
    bool operator==(const LatteArtAtRest&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const LatteArtAtRest& r) {
        return o << "{tools " << r.tools << ", surface " << r.surface << ", turn " << r.turn << ", reversed "
                 << r.reversed << ", handle held " << r.handleHeld << ", pointer on the picture "
                 << r.pointerOnPicture << "}";
    }
};

struct StoryPointer : PointerPlay {
    LatteArtManager* latte = nullptr;
    QL_LookToMouse* handle = nullptr;

    void Open() {
        QL_Static::currentScene = QL_Static::SCENE_INGAME;  // as the scene changer sets it
        engine::SceneManager::LoadScene("InGameScene");
        ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 3000));
        world.RunFor(1.0);
        latte = engine::FindFirstObjectByType<LatteArtManager>();
        handle = engine::FindFirstObjectByType<QL_LookToMouse>();
        ASSERT_TRUE(latte && handle && latte->latteArtUIManager);
    }
    LatteArtAtRest Rest() const {
        return {latte->UpdateFunctionLatteArt.size(), latte->fluidSimObject.get() != nullptr, latte->CupTurn(),
                latte->reverseFlow, handle->isClicking, latte->rawImageInteractionLatte->GetPointerStatus()};
    }
    std::vector<GameObject*> Controls() const {
        const LatteArtUIManager& ui = *latte->latteArtUIManager;
        std::vector<GameObject*> out;
        for (engine::ui::Button* b : {ui.pourMilkButton, ui.smudgeButton, ui.invertFlowButton, ui.resetButton,
                                      ui.serveLatteArtButton, ui.backButton})
            out.push_back(b->gameObject());
        out.push_back(engine::FindFirstObjectByType<QL_CupHandler>()->gameObject());
        out.push_back(latte->latteArtRawImage->gameObject());
        return out;
    }
    // Nowhere on the screen does the pointer's hit test find anything of the latte-art screen.
    void ExpectNoHitOnTheScreen() const {
        const GameObject* root = latte->gameObject();
        for (int y = 8; y < engine::Screen::height(); y += 24)
            for (int x = 8; x < engine::Screen::width(); x += 24)
                if (GameObject* hit = engine::ui::RaycastTop({float(x), float(y)}); engine::ui::Holds(root, hit)) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") reaches " << Describe(hit);
                    return;
                }
    }
    // Where the screen's controls lie, the mouse presses and releases, and drags across the cup
    // as a pour would; E and Q, which turn the cup in latte art, are held. None of it may reach
    // the screen. A spot where the cafe shows a control of its own is left to that control.
    void PlayAtTheHiddenScreen(const char* where) {
        SCOPED_TRACE(where);
        const State state = Now();
        ExpectNoHitOnTheScreen();
        const LatteArtAtRest before = Rest();
        auto& in = engine::Input::Headless();
        for (GameObject* control : Controls()) {
            const auto centre = driver::ScreenCentre(control);
            ASSERT_TRUE(centre);
            GameObject* hit = engine::ui::RaycastTop(*centre);
            if (engine::ui::GetEventHandler<engine::ui::IPointerDownHandler>(hit) ||
                engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(hit))
                continue;
            in.PlaceMouse(centre->x, centre->y);
            world.Step();
            in.HoldMouse(engine::MouseButton::Left);
            world.Step(3);
            if (control == latte->latteArtRawImage->gameObject())
                for (int i = 0; i < 10; ++i) {
                    in.MoveMouse(12, 6);
                    world.Step();
                }
            in.ReleaseMouse(engine::MouseButton::Left);
            world.Step(2);
            EXPECT_EQ(Now(), state) << Describe(control);
        }
        for (engine::Key key : {engine::Key::E, engine::Key::Q}) {
            in.HoldKey(key);
            world.Step(20);
            in.ReleaseKey(key);
            world.Step();
        }
        EXPECT_EQ(Rest(), before);
        EXPECT_EQ(Now(), state);
    }
};

// The story scene as the game builds it, the latte-art screen closed: in the dialogue, the phone,
// the pause menu, the order's station and the brewed glass, and again once a visit to it has
// ended, neither the mouse nor the keys nor the pad reach it. Opened, it takes the pointer: the
// pour there draws.
TEST_F(StoryPointer, TheClosedLatteArtScreenTakesNoPointerNoKeysNoPad) {
    Open();
    PlayAtTheHiddenScreen("dialogue");
    Click("OpenSmartPhoneButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::PHONE_HOME; }, 300));
    world.RunFor(1.0);
    PlayAtTheHiddenScreen("phone");
    Click("Close");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 300));
    engine::Input::Headless().PressKey(engine::Key::Escape);
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::MENU_IN_GAME; }, 120));
    world.Step(60);
    PlayAtTheHiddenScreen("pause menu");
    engine::Input::Headless().PressKey(engine::Key::Escape);
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 120));
    // The first order, an espresso, and on to the third, with milk, which offers latte art.
    const auto& orders = nc::test::kFirstNightOrders;
    for (size_t i = 0; i < orders.size(); ++i) {
        ASSERT_TRUE(ReadOnUntil(State::BREWING));
        world.RunFor(1.5);
        if (i == 0) PlayAtTheHiddenScreen("station");
        Click("ResetButton");  // whatever a press over the jars put in the slots
        world.RunFor(1.0);
        for (const auto& jar : orders[i]) Click(jar);
        Click("BrewButton");
        ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600));
        world.RunFor(1.0);
        if (i + 1 == orders.size()) break;
        if (i == 0) PlayAtTheHiddenScreen("glass");
        Click("ServeButton");
        ASSERT_TRUE(world.RunUntil([] { return Now() != State::VIEWING_GLASS; }, 60));
    }
    // Opened, it takes the pointer: a pour held over the cup draws with the pour tools.
    Click("LatteArtButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::LATTE_ART; }, 600));
    world.RunFor(1.0);
    auto centre = driver::ScreenCentre(latte->latteArtRawImage->gameObject());
    EXPECT_EQ(engine::ui::RaycastTop(*centre), latte->latteArtRawImage->gameObject());
    auto& in = engine::Input::Headless();
    in.PlaceMouse(centre->x, centre->y);
    world.Step();
    in.HoldMouse(engine::MouseButton::Left);
    world.Step(5);
    EXPECT_TRUE(latte->pourMilkLatteArt[0]->actor->enabled());
    in.ReleaseMouse(engine::MouseButton::Left);
    world.Step(2);
    EXPECT_FALSE(latte->pourMilkLatteArt[0]->actor->enabled());
    Click("BackButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600));
    world.RunFor(1.0);
    PlayAtTheHiddenScreen("glass after a visit");
    Click("ServeButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 600));
    world.RunFor(1.0);
    PlayAtTheHiddenScreen("dialogue after a visit");
    // The pad's latte-art buttons, its shoulders and its stick over the pause menu: the menu
    // takes what it reads, the closed screen nothing.
    auto& pad = engine::Input::Headless();
    ASSERT_TRUE(pad.Do("attach pad XboxOne"));
    world.Step(2);
    ASSERT_TRUE(pad.Do("press pad Start"));
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::MENU_IN_GAME; }, 120));
    const LatteArtAtRest before = Rest();
    const engine::Vector3 cursor = latte->latteArtUIManager->cursorLatteArt->transform().position();
    for (const char* command : {"hold pad RB", "hold pad LB", "hold pad RT", "move left stick 1 1", "press pad DPadUp",
                                "press pad DPadLeft", "press pad DPadDown"}) {
        ASSERT_TRUE(pad.Do(command)) << command;
        world.Step(10);
    }
    EXPECT_EQ(Rest(), before);
    EXPECT_EQ(latte->latteArtUIManager->cursorLatteArt->transform().position(), cursor);
}

// The in-game buttons fade out whole while a drink is brewed and served, and the brewed glass's
// buttons slide in beneath where they stood: a click on the serve button there, while it is on
// its way, serves the drink and leaves the unseen auto-dialogue button as it was.
TEST_F(StoryPointer, AClickWhereTheFadedInGameButtonsStoodReachesTheServeButtonBeneath) {
    Open();
    ASSERT_TRUE(ReadOnUntil(State::BREWING));
    world.RunFor(1.5);
    for (const char* jar : {"Coffee", "Coffee", "Coffee"}) Click(jar);
    Click("BrewButton");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600));
    GameObject* serve = Station()->serveGlassButton->gameObject();
    GameObject* faded = driver::FindShown("AutoDialogueButton");
    ASSERT_NE(faded, nullptr);
    const bool autoBefore = QL_Static::userSettingsData->AutoDialogue();
    auto box = [](GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    bool clicked = false;
    for (int frame = 0; frame < 120 && !clicked; ++frame, world.Step()) {
        const engine::Rect a = box(serve), b = box(faded);
        const float x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.width, b.x + b.width);
        const float y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.height, b.y + b.height);
        if (x1 - x0 < 4 || y1 - y0 < 4) continue;
        ASSERT_EQ(engine::ui::GroupAlpha(faded), 0.0f) << "the in-game buttons are not faded out here";
        auto& in = engine::Input::Headless();
        in.PlaceMouse((x0 + x1) / 2, (y0 + y1) / 2);
        in.TapMouse(engine::MouseButton::Left);
        world.Step(2);
        clicked = true;
    }
    ASSERT_TRUE(clicked) << "the serve button never passed under the faded in-game buttons";
    EXPECT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE; }, 600)) << "the drink was not served";
    EXPECT_EQ(QL_Static::userSettingsData->AutoDialogue(), autoBefore);
}

// The story scene as the pause-menu tests build it: the controller's neighbours are recorders
// there, its latte-art link among them, so the controller's start never closes the latte-art
// screen. The scene builds it closed, so it takes no pointer even then; the controller's start
// and a visit then open and close it as before (the tests above).
struct StorySceneAlone : nc::test::StoryScene {};

TEST_F(StorySceneAlone, TheLatteArtScreenIsBuiltClosedAndTakesNoPointer) {
    Build();
    EXPECT_FALSE(scene.latteArt->latteArtUIManager->latteArtCanvasPanel->enabled());
    const GameObject* latte = scene.latteArt->gameObject();
    for (int y = 8; y < engine::Screen::height(); y += 24)
        for (int x = 8; x < engine::Screen::width(); x += 24) {
            GameObject* hit = engine::ui::RaycastTop({float(x), float(y)});
            ASSERT_FALSE(engine::ui::Holds(latte, hit)) << "(" << x << ", " << y << ") reaches "
                                                        << PointerPlay::Describe(hit);
        }
}

}  // namespace
