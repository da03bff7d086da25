// The title's full screens (the gallery and its full view, the comic browser) hide the extras
// menu beneath them, played by the keyboard and the mouse:
// the button that opened a screen is no longer marked under it, and every button of a screen a
// mouse press marks (a press slid off before its release marks it without a click), moved from
// by each arrow, leaves the cursor on that screen; Return then presses nothing of the menu.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;

struct TitleScreenCursor : ShippedGame {
    static GameObject* Marked() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
    static std::string Path(const GameObject* go) {
        std::string path;
        for (const GameObject* g = go; g; g = g->Parent()) path = g->name + (path.empty() ? "" : "/" + path);
        return go ? path : "(nothing)";
    }
    static QL_MainMenuManager& Menu() { return *QL_MainMenuManager::Instance(); }
    static QL_ExtrasMenuPanelUI& Extras() { return *Menu().extrasMenuPanel; }
    // Clicks an extras entry (0 gallery, 1 comics, 2 achievements) and waits for its screen.
    void ClickExtra(int entry) {
        Click(Extras().extrasButton.at(static_cast<size_t>(entry))->gameObject());
        world.RunFor(1.5);
    }
    // Where a click at its centre lands on the object itself (or on a part of it).
    static bool Reachable(GameObject* go) {
        auto centre = driver::ScreenCentre(go);
        return centre && engine::ui::Holds(go, engine::ui::RaycastTop(*centre));
    }
    // The press goes down on the button and slides off onto a bare corner of the screen before it
    // is let go: the button is marked and not clicked.
    void MarkByPress(GameObject* go) {
        auto centre = driver::ScreenCentre(go);
        ASSERT_TRUE(centre);
        auto& in = engine::Input::Headless();
        in.PlaceMouse(centre->x, centre->y);
        world.Step();
        in.HoldMouse(engine::MouseButton::Left);
        world.Step(2);
        in.PlaceMouse(6, 6);
        world.Step();
        in.ReleaseMouse(engine::MouseButton::Left);
        world.Step(2);
    }
    // Every button of the screen the hit test reaches, marked by a press and moved from by each
    // arrow: the cursor never leaves the screen, and the screen stays up.
    void ExpectArrowsStayOn(GameObject* screen) {
        const State state = Now();
        std::vector<GameObject*> buttons;
        for (engine::ui::Selectable* s : engine::ui::Selectable::allSelectables())
            if (engine::ui::Holds(screen, s->gameObject()) && s->IsInteractable() && Reachable(s->gameObject()))
                buttons.push_back(s->gameObject());
        ASSERT_FALSE(buttons.empty());
        for (GameObject* button : buttons)
            for (const char* arrow : {"UpArrow", "DownArrow", "LeftArrow", "RightArrow"}) {
                MarkByPress(button);  // the button, or what its press marks for it (its card)
                GameObject* from = Marked();
                ASSERT_TRUE(from && engine::ui::Holds(screen, from)) << Path(button) << " marked " << Path(from);
                Do(std::string("press ") + arrow, 3);
                EXPECT_TRUE(!Marked() || engine::ui::Holds(screen, Marked()))
                    << arrow << " from " << Path(from) << " went to " << Path(Marked());
                if (Marked() && !engine::ui::Holds(screen, Marked())) engine::ui::ClearSelection();
                ASSERT_EQ(Now(), state);
            }
        engine::ui::ClearSelection();
    }
};

// One of the title's full screens, opened as a player opens it.
struct TitleScreenWay {
    const char* name;
    std::function<GameObject*(TitleScreenCursor&)> open;  // returns the screen, shown
};
void PrintTo(const TitleScreenWay& way, std::ostream* out) { *out << way.name; }

const TitleScreenWay kScreens[] = {
    {"Gallery",
     [](TitleScreenCursor& t) {
         t.ClickExtra(0);
         return TitleScreenCursor::Extras().galleryManager->galleryCanvasPanel;
     }},
    {"GalleryFullView",
     [](TitleScreenCursor& t) {
         t.ClickExtra(0);
         t.Click(TitleScreenCursor::Extras().galleryManager->largeImageButton->gameObject());
         t.world.RunFor(1.0);
         return TitleScreenCursor::Extras().galleryManager->biggestImageCanvasPanel;
     }},
    {"Comics",
     [](TitleScreenCursor& t) {
         t.ClickExtra(1);
         return TitleScreenCursor::Extras().comicMenuManager->comicCanvasPanel;
     }},
};

struct TitleScreenCursorWays : TitleScreenCursor, ::testing::WithParamInterface<TitleScreenWay> {};

TEST_P(TitleScreenCursorWays, TheArrowsStayOnTheScreenAndReturnPressesNothingBeneath) {
    QL_SaveLoadManager::CreateNewProfileData("Ann", 1, true);
    QL_SaveLoadManager::FlushPendingProfileWrite();
    ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    // Ann's card opened and loaded, and the menu's extras opened.
    Click(QL_ProfileUIManager::Instance()->profileSlotUIList.at(1)->button->gameObject());
    world.RunFor(1.0);
    Click(QL_ProfileUIManager::Instance()->profileSlotUIList.at(1)->loadProfileButton->gameObject());
    ASSERT_TRUE(WaitFor(State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Click(Menu().mainMenuGamePanel->buttonList.at(2)->gameObject());
    world.RunFor(1.5);
    ASSERT_EQ(Now(), State::EXTRAS_MAIN_MENU);
    GameObject* screen = GetParam().open(*this);
    ASSERT_TRUE(screen && screen->activeInHierarchy());
    const State state = Now();
    // What opened it is no longer marked beneath it: Return presses nothing.
    EXPECT_TRUE(!Marked() || engine::ui::Holds(screen, Marked())) << Path(Marked()) << " stays marked";
    Do("press Return", 1);
    EXPECT_FALSE(world.RunUntil([&] { return Now() != state; }, 90)) << "Return pressed a button beneath the screen";
    ExpectArrowsStayOn(screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleScreenCursorWays, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<TitleScreenWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nc::test
