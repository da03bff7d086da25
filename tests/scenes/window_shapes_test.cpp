// The shipped screens at the window shapes players have: 4:3, 5:4, 16:10, 21:9 and a small 16:9
// window. Whatever a player can press at 1920 by 1080 must stand whole in the window at every
// other size and take the pointer's click where it is drawn; the world's camera shows the 16:9
// picture with black bars beside or above it, and what the story lays over the bar stays on that
// picture, out of the bars. Played through the real scenes by keys, pad and mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/profiles/QL_ProfileSlotUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/phone/QL_SmartPhoneApps.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;

struct WindowSize {
    int w, h;
};
const WindowSize kSizes[] = {{1024, 768}, {1280, 1024}, {1920, 1200}, {2560, 1080}, {800, 450}};

std::string Named(const WindowSize& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

std::string PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* g = go; g; g = g->Parent()) path = g->name + (path.empty() ? "" : "/" + path);
    return go ? path : "nothing";
}

// Where a screen's buttons must stand: whole in the window (the title's own backdrop fills it),
// or whole on the bar's picture, never in the black bars beside or above it.
enum class Within { Window, Picture };

struct WindowShapes : nc::test::ShippedGame {
    void TearDown() override {
        engine::Screen::SetResolution(1920, 1080, false);
        ShippedGame::TearDown();
    }
    void Resize(const WindowSize& s) {
        engine::Screen::SetResolution(s.w, s.h, false);
        world.Step(2);
    }
    static bool Whole(GameObject* go, const WindowSize& s) { return Inside(go, {0, 0, float(s.w), float(s.h)}); }
    static bool Inside(GameObject* go, engine::Rect area) {
        for (const auto& c : engine::ui::RectOf(go)->GetWorldCorners())
            if (c.x < area.x - 0.5f || c.x > area.x + area.width + 0.5f || c.y < area.y - 0.5f ||
                c.y > area.y + area.height + 0.5f)
                return false;
        return true;
    }
    // The bar's picture in the window: the main camera's viewport, in pixels.
    static engine::Rect Picture(const WindowSize& s) {
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return {0, 0, float(s.w), float(s.h)};
        return {cam->rect.x * s.w, cam->rect.y * s.h, cam->rect.width * s.w, cam->rect.height * s.h};
    }
    // The object a click at the middle of `go` would reach (none: nothing).
    static GameObject* TakerAt(GameObject* go) {
        auto centre = driver::ScreenCentre(go);
        if (!centre) return nullptr;
        return engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(engine::ui::RaycastTop(*centre));
    }
    // What a player can press on the screen now: shown and enabled, whole in the window, and
    // taking a click at its middle.
    static std::vector<GameObject*> Pressable(const WindowSize& s) {
        std::vector<GameObject*> out;
        for (engine::ui::Selectable* b : engine::ui::Selectable::allSelectables()) {
            GameObject* go = b->gameObject();
            if (!go->activeInHierarchy() || !b->IsInteractable() || !engine::ui::CanvasesShown(go) ||
                engine::ui::GroupAlpha(go) < 0.01f)
                continue;
            if (Whole(go, s) && TakerAt(go) == go) out.push_back(go);
        }
        return out;
    }
    // Every button a player can press at 1920 by 1080 stands whole in the window at each other
    // size and takes the click aimed at where it is drawn, and no other button can be pressed
    // there; the main camera's picture is 16:9, centred. Over the bar, those buttons and the
    // other things named stand whole on the picture. Back at 1920 by 1080 afterwards.
    void ExpectWholeAtEverySize(const std::string& screen, const std::vector<std::string>& mustHave,
                                Within within = Within::Window, const std::vector<std::string>& alsoOnPicture = {}) {
        SCOPED_TRACE(screen);
        const WindowSize full{1920, 1080};
        Resize(full);
        const std::vector<GameObject*> buttons = Pressable(full);
        for (const auto& name : mustHave) {
            GameObject* go = driver::FindShown(name);
            EXPECT_TRUE(go && std::find(buttons.begin(), buttons.end(), go) != buttons.end())
                << name << " cannot be pressed at 1920x1080";
        }
        for (const WindowSize& size : kSizes) {
            SCOPED_TRACE(Named(size));
            Resize(size);
            for (GameObject* go : buttons) {
                EXPECT_TRUE(Whole(go, size)) << PathOf(go) << " is cut off by the window's edge";
                if (within == Within::Picture) {
                    EXPECT_TRUE(Inside(go, Picture(size))) << PathOf(go) << " reaches into the black bars";
                }
                GameObject* taker = TakerAt(go);
                EXPECT_EQ(taker, go) << PathOf(go) << ": a click there lands on " << PathOf(taker);
            }
            for (const auto& name : alsoOnPicture) {
                GameObject* go = driver::FindShown(name);
                ASSERT_TRUE(go && go->activeInHierarchy()) << name << " is not shown";
                EXPECT_TRUE(Inside(go, Picture(size))) << PathOf(go) << " reaches into the black bars";
            }
            // And nothing hidden at 1920 by 1080 (off the window, or under a panel) comes into
            // the pointer's reach in the room another shape leaves.
            for (GameObject* go : Pressable(size))
                EXPECT_NE(std::find(buttons.begin(), buttons.end(), go), buttons.end())
                    << PathOf(go) << " can be pressed here, though it is hidden at 1920x1080";
            if (engine::Camera* cam = engine::Camera::main()) {
                const float aspect = cam->rect.width * size.w / (cam->rect.height * size.h);
                EXPECT_NEAR(aspect, 16.0f / 9.0f, 0.01f) << "the picture is not 16:9";
                EXPECT_NEAR(cam->rect.x + cam->rect.width / 2, 0.5f, 1e-5f);
                EXPECT_NEAR(cam->rect.y + cam->rect.height / 2, 0.5f, 1e-5f);
            }
        }
        Resize(full);
    }
    // The real mouse over the middle of the shown object of that name, pressed and released.
    void ClickNamed(const std::string& name) {
        GameObject* go = driver::FindShown(name);
        ASSERT_NE(go, nullptr) << name << " is not shown";
        Click(go);
    }
    // The endless scene's timed challenge, chosen by a click on the mode selection.
    void StartTheChallenge() {
        Enter(QL_Static::SCENE_ENDLESSMODE);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 3000));
        world.RunFor(0.5);
        ClickNamed("ChallengeModeButton");
    }
    // The story's first line, the phone raised over it by a click on its button.
    void RaiseThePhoneOverTheFirstLine() {
        EnterStory();
        if (HasFatalFailure()) return;
        world.RunFor(1.0);
        ClickNamed("OpenSmartPhoneButton");
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
    // The recipe book opened on that phone by a click on its app.
    void OpenTheRecipeBookOverTheFirstLine() {
        RaiseThePhoneOverTheFirstLine();
        if (HasFatalFailure()) return;
        ClickNamed("Recipes");
        ASSERT_TRUE(WaitFor(State::PHONE_DRINK, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(2.0);
    }

    bool ReadOnUntil(State state) {
        for (int i = 0; i < 200 && Now() != state; ++i) {
            engine::Input::Headless().PressKey(engine::Key::Return);
            world.RunFor(0.4);
        }
        return Now() == state;
    }
    static QL_DrinkManager* Station() { return engine::FindFirstObjectByType<QL_DrinkManager>(); }
    // The rectangle of `go` keeps clear of the circle drawn in the square of `round`.
    static bool ClearOfRound(GameObject* go, GameObject* round) {
        const auto c = engine::ui::RectOf(round)->GetWorldCorners();
        const float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[2].y) / 2, radius = std::abs(c[2].x - c[0].x) / 2;
        const auto r = engine::ui::RectOf(go)->GetWorldCorners();
        const float nx = std::clamp(cx, std::min(r[0].x, r[2].x), std::max(r[0].x, r[2].x));
        const float ny = std::clamp(cy, std::min(r[0].y, r[2].y), std::max(r[0].y, r[2].y));
        return std::hypot(nx - cx, ny - cy) > radius;
    }
    // The latte-art screen's tools, hints and buttons keep clear of the saucer's rim at every
    // shape (at 4:3 the tools' column once lay over it).
    void ExpectClearOfTheSaucer(std::initializer_list<const char*> names) {
        for (const WindowSize& size : kSizes) {
            SCOPED_TRACE(Named(size));
            Resize(size);
            GameObject* saucer = driver::FindShown("Saucer");
            ASSERT_NE(saucer, nullptr);
            for (const char* name : names) {
                GameObject* go = driver::FindShown(name);
                ASSERT_TRUE(go && go->activeInHierarchy()) << name << " is not shown";
                EXPECT_TRUE(ClearOfRound(go, saucer)) << name << " lies over the saucer's rim";
            }
        }
    }
    static bool Within(GameObject* go, GameObject* ancestor) {
        for (GameObject* g = go; g; g = g->Parent())
            if (g == ancestor) return true;
        return false;
    }
    // Nothing is laid over `go`: the pointer anywhere on it reaches it or what it holds.
    static void ExpectUncovered(GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        const float x0 = std::min(c[0].x, c[2].x) + 2, x1 = std::max(c[0].x, c[2].x) - 2;
        const float y0 = std::min(c[0].y, c[2].y) + 2, y1 = std::max(c[0].y, c[2].y) - 2;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 8; ++j) {
                const engine::Vector2 at{x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * j / 8};
                GameObject* top = engine::ui::RaycastTop(at);
                EXPECT_TRUE(Within(top, go)) << PathOf(go) << " is covered at " << at.x << "," << at.y << " by "
                                             << PathOf(top);
            }
    }
    static bool Overlap(GameObject* a, GameObject* b) {
        const auto p = engine::ui::RectOf(a)->GetWorldCorners(), q = engine::ui::RectOf(b)->GetWorldCorners();
        return std::min(p[0].x, p[2].x) < std::max(q[0].x, q[2].x) && std::min(q[0].x, q[2].x) < std::max(p[0].x, p[2].x) &&
               std::min(p[0].y, p[2].y) < std::max(q[0].y, q[2].y) && std::min(q[0].y, q[2].y) < std::max(p[0].y, p[2].y);
    }
    // Every line of the log shown under `list` stands whole in its balloon, and no balloon lies
    // over another; how many lines wrap.
    static int ExpectLinesInTheirBalloons(GameObject* list) {
        int wrapped = 0;
        std::vector<GameObject*> balloons;
        for (auto* text : list->GetComponentsInChildren<engine::ui::Text>()) {
            GameObject* line = text->gameObject();
            if (line->name != "Dialogue" || !line->activeInHierarchy() || text->text.empty()) continue;
            GameObject* balloon = line->Parent();
            const auto extent = text->Measure(engine::ui::RectOf(line)->rect().width);
            if (extent.lineCount > 1) ++wrapped;
            EXPECT_LE(extent.height, engine::ui::RectOf(line)->rect().height + 0.5f)
                << "\"" << text->text << "\" runs out of its box";
            EXPECT_TRUE(Inside(line, RectInWindow(balloon))) << "\"" << text->text << "\" runs out of its balloon";
            // The row is as tall as what it shows: its balloon stands whole in it, with no more
            // room below than the row's own padding.
            GameObject* row = balloon->Parent();
            EXPECT_TRUE(Inside(balloon, RectInWindow(row))) << "the balloon of \"" << text->text << "\" runs out of its row";
            EXPECT_NEAR(engine::ui::RectOf(row)->rect().height, engine::ui::PreferredSizeOf(engine::ui::RectOf(row)).y, 1.0f)
                << "the row of \"" << text->text << "\" is not as tall as its content";
            for (GameObject* other : balloons)
                EXPECT_FALSE(Overlap(balloon, other)) << "the balloon of \"" << text->text << "\" lies over another";
            balloons.push_back(balloon);
        }
        return wrapped;
    }
    static engine::Rect RectInWindow(GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
        return {x0, y0, std::max(c[0].x, c[2].x) - x0, std::max(c[0].y, c[2].y) - y0};
    }
    // What the frame draws of the texts under `box` lies inside the box's rectangle (drawn items
    // are in pixels with y down); how many of them show any of themselves.
    static int ExpectTextsDrawnInside(GameObject* box, const WindowSize& s) {
        std::vector<const std::string*> texts;
        for (auto* t : box->GetComponentsInChildren<engine::ui::Text>()) texts.push_back(&t->text);
        const auto c = engine::ui::RectOf(box)->GetWorldCorners();
        const float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
        const float top = s.h - std::max(c[0].y, c[2].y), bottom = s.h - std::min(c[0].y, c[2].y);
        engine::render::FrameBuilder builder;
        int shown = 0;
        for (const auto& item : builder.Build().items) {
            if (item.kind != engine::render::DrawItem::Kind::Text ||
                std::find(texts.begin(), texts.end(), item.label) == texts.end())
                continue;
            engine::Rect b = item.Bounds();
            float x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
            if (item.clipped) {
                x0 = std::max(x0, item.clip.x), y0 = std::max(y0, item.clip.y);
                x1 = std::min(x1, item.clip.x + item.clip.width), y1 = std::min(y1, item.clip.y + item.clip.height);
            }
            if (x1 <= x0 || y1 <= y0) continue;  // cut away whole
            ++shown;
            EXPECT_TRUE(x0 >= left - 1 && x1 <= right + 1 && y0 >= top - 1 && y1 <= bottom + 1)
                << "\"" << *item.label << "\" is drawn at " << x0 << "," << y0 << " to " << x1 << "," << y1
                << ", outside " << PathOf(box) << " (" << left << "," << top << " to " << right << "," << bottom << ")";
        }
        return shown;
    }
};

// The title: the profiles, name entry and its question, the menu with the profile card and Quit
// at the corners, the options, and the extras with the gallery, the comics and the achievements.
TEST_F(WindowShapes, TheTitleAndItsMenusStandWholeAndTakeClicks) {
    ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("profiles", {});
    auto& cards = QL_ProfileUIManager::Instance()->profileSlotUIList;
    ASSERT_FALSE(cards.empty());
    Resize(kSizes[1]);  // 5:4: the first card, clicked where it is drawn
    Click(cards[0]->button->gameObject());
    ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.6);
    ExpectWholeAtEverySize("name entry", {});
    Do("press Return");
    ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 120)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.5);
    ExpectWholeAtEverySize("name question", {});
    ASSERT_TRUE(PressUntil("press Return", State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("title", {"CloseGameButton"});
    // At 4:3 the mouse opens the options where their entry is drawn.
    Resize(kSizes[0]);
    ClickNamed("Entry3");
    ASSERT_TRUE(WaitFor(State::OPTION_MAIN_MENU, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("title options", {});
    Do("press Escape");
    ASSERT_TRUE(WaitFor(State::MAIN_MENU, 300));
    world.RunFor(1.0);

    // The extras and their viewers, each opened and left by the mouse at another shape.
    Resize(kSizes[1]);
    ClickNamed("Entry2");  // Extras
    ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("extras", {});
    auto* extras = QL_MainMenuManager::Instance()->extrasMenuPanel;
    ASSERT_NE(extras, nullptr);
    const std::pair<const char*, State> viewers[] = {
        {"gallery", State::GALLERY}, {"comics", State::COMICMENU}, {"achievements", State::ACHIEVEMENT}};
    for (size_t i = 0; i < std::size(viewers); ++i) {
        const auto& [name, state] = viewers[i];
        SCOPED_TRACE(name);
        Resize(kSizes[i]);
        Click(extras->extrasButton[i]->gameObject());
        ASSERT_TRUE(WaitFor(state, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        ExpectWholeAtEverySize(name, {"Back"});
        Resize(kSizes[i + 2]);
        ClickNamed("Back");
        ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
}

// The story: the dialogue with its buttons at the top right, the chat log, the phone, the pause
// menu and its options, the station, the glass and the latte-art screen, each opened by the
// mouse at another window shape.
TEST_F(WindowShapes, EveryScreenOfTheStoryStandsWholeAndTakesClicks) {
    EnterStory();
    if (HasFatalFailure()) return;
    world.RunFor(1.0);
    ExpectWholeAtEverySize("dialogue", {"ChatLogButton", "AutoDialogueButton", "OpenSmartPhoneButton"},
                           Within::Picture, {"StoryBoxLayer/SayDialog"});

    Resize(kSizes[0]);  // 4:3: the chat log's button at the top right
    ClickNamed("ChatLogButton");
    ASSERT_TRUE(WaitFor(State::CHAT_LOG, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("chat log", {"BackChatLogButton"}, Within::Picture);
    Resize(kSizes[3]);  // 21:9
    ClickNamed("BackChatLogButton");
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300)) << QL_ControllerInputManager::StateName(Now());

    Resize(kSizes[1]);  // 5:4: the phone at the bottom right
    ClickNamed("OpenSmartPhoneButton");
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("phone", {"Close", "Home"}, Within::Picture, {"Phone"});
    Resize(kSizes[4]);
    ClickNamed("Close");
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.5);

    Do("press Escape");
    ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 300));
    world.RunFor(0.6);
    ExpectWholeAtEverySize("pause menu", {}, Within::Picture);
    // The calendar it loads through, opened by the mouse at 5:4: its page whole at every shape,
    // its title and side panels too (at 5:4 they once ran past the window's edges).
    Resize(kSizes[1]);
    auto* pause = engine::FindFirstObjectByType<QL_InGamePausePanel>();
    ASSERT_TRUE(pause && pause->loadGameButton);
    Click(pause->loadGameButton->gameObject());
    ASSERT_TRUE(WaitFor(State::CALENDAR_LOAD_GAME, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("calendar", {"Back", "Continue"}, Within::Picture, {"CalendarPage/Title", "CalendarPage"});
    Do("press Escape");
    ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.6);
    Do("press Escape");
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300));

    // The first three orders, brewed by clicks at a different shape each; the third goes
    // through latte art.
    const auto& orders = nc::test::kFirstNightOrders;
    for (size_t order = 0; order < orders.size(); ++order) {
        SCOPED_TRACE("order " + std::to_string(order + 1));
        ASSERT_TRUE(ReadOnUntil(State::BREWING));
        world.RunFor(1.5);  // the station slides in
        if (order == 0)
            ExpectWholeAtEverySize("station", {"Chocolate", "Coffee", "Milk", "BrewButton", "ResetButton"}, Within::Picture,
                                   {"OpenSmartPhoneButton", "ChatLogButton"});
        Resize(kSizes[order]);
        for (const auto& jar : orders[order]) ClickNamed(jar);
        ASSERT_EQ(Station()->brewList.size(), 3u);
        ClickNamed("BrewButton");
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600));
        world.RunFor(0.5);
        if (order == 2) {
            ExpectWholeAtEverySize("glass", {"ServeButton", "TrashButton", "LatteArtButton"}, Within::Picture);
            Resize(kSizes[3]);
            ClickNamed("LatteArtButton");
            ASSERT_TRUE(WaitFor(State::LATTE_ART, 600));
            world.RunFor(1.0);
            ExpectWholeAtEverySize("latte art", {"PourMilkButton", "EtchButton", "InvertFlowButton",
                                                 "LatteArtLayout/ResetButton", "ServeButton", "BackButton"},
                                   Within::Picture, {"ActionText"});
            ExpectClearOfTheSaucer({"PourMilkButton", "EtchButton", "InvertFlowButton", "LatteArtLayout/ResetButton",
                                    "ServeButton", "BackButton"});
            auto* art = engine::FindFirstObjectByType<LatteArtManager>();
            ASSERT_NE(art, nullptr);
            Resize(kSizes[0]);  // 4:3: the left column, cut off there before
            const bool flow = art->reverseFlow;
            ClickNamed("InvertFlowButton");
            EXPECT_NE(art->reverseFlow, flow) << "the flow button did not take the click";
            // With a pad in hand the hints of its buttons show below the tools, clear too.
            Do("attach pad Xbox");
            Do("press pad LB", 20);
            ExpectClearOfTheSaucer({"PadHints"});
        }
        Resize(kSizes[order + 1]);
        ClickNamed("ServeButton");
        ASSERT_TRUE(world.RunUntil([] { return Now() != State::VIEWING_GLASS && Now() != State::LATTE_ART; }, 300));
    }

    // The chat log, longer than its list by now: the rows scrolled past the list's edges are cut
    // there at every shape, not drawn over the panel's border and the bar beyond.
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 600)) << QL_ControllerInputManager::StateName(Now());
    Resize(kSizes[2]);
    ClickNamed("ChatLogButton");
    ASSERT_TRUE(WaitFor(State::CHAT_LOG, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    GameObject* list = driver::FindShown("ChatLogView");
    ASSERT_NE(list, nullptr);
    GameObject* rows = list->transform().GetChild(0)->gameObject();
    ASSERT_GT(engine::ui::RectOf(rows)->rect().height, engine::ui::RectOf(list)->rect().height) << "the log fits its list";
    for (const WindowSize& size : {WindowSize{1920, 1080}, kSizes[0], kSizes[1], kSizes[3], kSizes[4]}) {
        SCOPED_TRACE(Named(size));
        Resize(size);
        EXPECT_GT(ExpectTextsDrawnInside(list, size), 0) << "no line of the log is drawn";
        // A line too long for one row of its balloon wraps, and its balloon grows with it.
        EXPECT_GT(ExpectLinesInTheirBalloons(list), 0) << "no line of the log wraps";
    }
    Resize({1920, 1080});
}

// The phone's lists (the recipes, the friends and the songs) at every window shape: each text
// is drawn on the lines it measured, its letters are never under the rows' floor of screen
// pixels however small the window, and every text stands whole in its row, the rows one under
// the other.
TEST_F(WindowShapes, ThePhoneListsTextsDrawAsMeasuredAndStayReadable) {
    RaiseThePhoneOverTheFirstLine();
    if (HasFatalFailure()) return;
    // A profile that has met some of the cast, so that the friends' list has rows.
    auto& friends = QL_Static::profileData->UnlockedCharacterDataList();
    for (const char* key : {"mirel", "corrin", "odalys", "kessa"})
        friends.push_back(std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{0, 1, 2}, true));
    struct App {
        const char* icon;
        State state;
        const char* inner;  // a button inside the app to its list, or none
        const char* list;
    } apps[] = {{"Recipes", State::PHONE_DRINK, nullptr, "DrinkList"},
                {"SocialMedia", State::PHONE_SOCMED, nullptr, "FriendList"},
                {"Music", State::PHONE_MUSIC_NOW_PLAYING, "OpenPlaylist", "Playlist/Songs"}};
    for (const App& app : apps) {
        SCOPED_TRACE(app.icon);
        Resize({1920, 1080});
        ClickNamed(app.icon);
        ASSERT_TRUE(WaitFor(app.state, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(2.0);
        if (app.inner) {
            ClickNamed(app.inner);
            world.RunFor(1.0);
        }
        for (const WindowSize& size : {WindowSize{1920, 1080}, WindowSize{1280, 720}, kSizes[0], kSizes[1], kSizes[4]}) {
            SCOPED_TRACE(Named(size));
            Resize(size);
            GameObject* list = driver::FindShown(app.list);
            ASSERT_NE(list, nullptr) << app.list << " is not shown";
            GameObject* content = list->transform().GetChild(0)->gameObject();
            std::vector<const engine::ui::Text*> texts;
            GameObject* above = nullptr;
            for (GameObject* row : content->Children()) {
                if (!row->activeInHierarchy()) continue;
                if (above) {
                    EXPECT_FALSE(Overlap(row, above)) << PathOf(row) << " lies over " << PathOf(above);
                }
                above = row;
                for (auto* text : row->GetComponentsInChildren<engine::ui::Text>()) {
                    if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
                    texts.push_back(text);
                    GameObject* box = text->gameObject();
                    EXPECT_TRUE(Inside(box, RectInWindow(row))) << PathOf(box) << " runs out of its row";
                    EXPECT_LE(text->Measure(engine::ui::RectOf(box)->rect().width).height,
                              engine::ui::RectOf(box)->rect().height + 0.5f)
                        << "\"" << text->text << "\" takes more lines than its box holds";
                }
            }
            ASSERT_FALSE(texts.empty()) << "the list shows no texts";
            // The frame as the game's own drawing lays it out.
            engine::render::FrameBuilder builder;
            const engine::render::DrawList& frame = builder.Build();
            engine::sdl::SdlSoftwareBackend drawing(nullptr, nullptr);
            drawing.Draw(frame);
            int drawn = 0;
            for (const auto& item : frame.items) {
                if (item.kind != engine::render::DrawItem::Kind::Text) continue;
                auto it = std::find_if(texts.begin(), texts.end(), [&](const auto* t) { return &t->text == item.label; });
                if (it == texts.end()) continue;
                ++drawn;
                EXPECT_GE(item.fontSize, QL_SmartPhoneApps::kRowTextFloor)
                    << "\"" << *item.label << "\" is drawn at " << item.fontSize << " pixels";
                const auto shown = drawing.ShownText(item);
                if (shown.lines == 0) continue;  // no fonts to draw with here
                EXPECT_EQ(shown.lines, (*it)->lineCount()) << "\"" << *item.label << "\" is drawn on other lines than it measured";
            }
            EXPECT_GT(drawn, 0) << "no text of the list is drawn";
        }
        Resize({1920, 1080});
        ClickNamed("Home");
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
}

// The phone's recipe book on the first line: each tab's word fits its box with room to spare, so
// that the font's pixel size rounding up at some window sizes does not break a word in two.
TEST_F(WindowShapes, TheRecipeTabsWordsFitWithRoomToSpare) {
    OpenTheRecipeBookOverTheFirstLine();
    if (HasFatalFailure()) return;
    GameObject* app = driver::FindShown("RecipesApp");
    ASSERT_NE(app, nullptr);
    int tabs = 0;
    for (auto* text : app->GetComponentsInChildren<engine::ui::Text>()) {
        GameObject* tab = text->gameObject()->Parent();
        if (text->gameObject()->name != "Caption" || !tab || tab->name.rfind("Tab", 0) != 0) continue;
        ++tabs;
        const float room = engine::ui::RectOf(text->gameObject())->rect().width;
        EXPECT_LE(text->Measure(0).width + 8, room) << tab->name << ": \"" << text->text << "\" barely fits";
        EXPECT_EQ(text->Measure(room).lineCount, 1) << tab->name << ": \"" << text->text << "\" breaks";
    }
    EXPECT_EQ(tabs, 6) << "the recipe book shows no tabs";
}

// The texts under `box` that the frame draws now (not cut away whole), with the pixel size each
// is drawn at.
std::vector<std::pair<std::string, int>> DrawnTexts(GameObject* box) {
    std::vector<const std::string*> texts;
    for (auto* t : box->GetComponentsInChildren<engine::ui::Text>())
        if (t->gameObject()->activeInHierarchy() && !t->text.empty()) texts.push_back(&t->text);
    engine::render::FrameBuilder builder;
    std::vector<std::pair<std::string, int>> drawn;
    for (const auto& item : builder.Build().items)
        if (item.kind == engine::render::DrawItem::Kind::Text && std::find(texts.begin(), texts.end(), item.label) != texts.end())
            drawn.emplace_back(*item.label, static_cast<int>(item.fontSize));
    return drawn;
}

// The recipe book's tab words, the phone's keys and the chat log's names and lines are never
// drawn under the phone lists' floor of screen pixels, down to a window of 800 by 450: there the
// tabs stand in two rows, each word on one line in its tab, and the log grows to the window.
// At 1280 by 720 and 1920 by 1080 the tabs keep their one row and the log its size.
TEST_F(WindowShapes, TheRecipeTabsThePhoneKeysAndTheChatLogReadAtEverySize) {
    OpenTheRecipeBookOverTheFirstLine();
    if (HasFatalFailure()) return;
    const WindowSize sizes[] = {{1920, 1080}, {1280, 720}, kSizes[0], kSizes[1], kSizes[4]};
    const int floor = QL_SmartPhoneApps::kRowTextFloor;
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(Named(size));
        Resize(size);
        GameObject* app = driver::FindShown("RecipesApp");
        ASSERT_NE(app, nullptr);
        std::vector<GameObject*> tabs;
        for (GameObject* go : app->Children())
            if (go->name.rfind("Tab", 0) == 0) tabs.push_back(go);
        ASSERT_EQ(tabs.size(), 6u);
        for (GameObject* tab : tabs) {
            auto* caption = tab->Find("Caption")->GetComponent<engine::ui::Text>();
            const float room = engine::ui::RectOf(caption->gameObject())->rect().width;
            EXPECT_EQ(caption->Measure(room).lineCount, 1) << tab->name << ": \"" << caption->text << "\" breaks";
            EXPECT_LE(caption->Measure(0).width, room) << tab->name << ": \"" << caption->text << "\" is wider than its tab";
            EXPECT_TRUE(Inside(tab, RectInWindow(app))) << tab->name << " stands out of the recipe book";
            EXPECT_FALSE(Overlap(tab, driver::FindShown("DrinkList"))) << tab->name << " lies over the list";
            for (GameObject* other : tabs)
                if (other != tab) {
                    EXPECT_FALSE(Overlap(tab, other)) << tab->name << " lies over " << other->name;
                }
        }
        if (size.w >= 1280) {
            for (GameObject* tab : tabs)
                EXPECT_FLOAT_EQ(engine::ui::RectOf(tab)->anchoredPosition().y, engine::ui::RectOf(tabs[0])->anchoredPosition().y)
                    << tab->name << " left the tabs' one row";
        }
        int drawn = 0;
        for (GameObject* box : std::vector<GameObject*>{app, driver::FindShown("Back"), driver::FindShown("Home"),
                                                        driver::FindShown("Close")}) {
            ASSERT_NE(box, nullptr);
            for (const auto& [label, px] : DrawnTexts(box)) {
                ++drawn;
                EXPECT_GE(px, floor) << "\"" << label << "\" is drawn at " << px << " pixels";
            }
        }
        EXPECT_GE(drawn, 9) << "the tabs' words and the keys are not drawn";
    }

    Resize({1920, 1080});
    ClickNamed("Close");
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ClickNamed("ChatLogButton");
    ASSERT_TRUE(WaitFor(State::CHAT_LOG, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(Named(size));
        Resize(size);
        GameObject* panel = driver::FindShown("ChatLogPanel");
        GameObject* list = driver::FindShown("ChatLogView");
        ASSERT_TRUE(panel && list);
        EXPECT_TRUE(Whole(list, size)) << "the log's list is cut off by the window's edge";
        EXPECT_TRUE(Whole(driver::FindShown("BackChatLogButton"), size)) << "the log's back button is cut off";
        if (size.w >= 1280) {
            EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1) << "the log grew";
        }
        const auto texts = DrawnTexts(list);
        EXPECT_FALSE(texts.empty()) << "no line of the log is drawn";
        for (const auto& [label, px] : texts) EXPECT_GE(px, floor) << "\"" << label << "\" is drawn at " << px << " pixels";
        ExpectLinesInTheirBalloons(list);
    }
    Resize({1920, 1080});
}

// The second night opens on the counter newspaper: the sheet, its cup and the start button stay
// on the bar's picture at every shape, out of the black bars, and the cup keeps clear of the
// start button and the phone's button.
TEST_F(WindowShapes, TheCounterNewspaperStandsOnThePicture) {
    QL_Static::isLoadGame = -1;
    QL_Static::inGameDay = 1;
    Enter(QL_Static::SCENE_INGAME);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor(State::READING_NEWSPAPER)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(3.0);  // the sheet and the cup slide in, the start button fades in
    ExpectWholeAtEverySize("newspaper", {"StartDay", "Sheet"}, Within::Picture, {"Cup"});
    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(Named(size));
        Resize(size);
        GameObject* cup = driver::FindShown("Cup");
        ASSERT_NE(cup, nullptr);
        for (const char* other : {"StartDay", "OpenSmartPhoneButton", "Sheet"}) {
            GameObject* go = driver::FindShown(other);
            ASSERT_NE(go, nullptr) << other;
            EXPECT_FALSE(Overlap(cup, go)) << "the cup lies over " << other;
        }
    }
    Resize({1920, 1080});
    // The start button leaves the paper for the night's first line.
    ClickNamed("StartDay");
    EXPECT_TRUE(WaitFor(State::IN_DIALOGUE, 600)) << QL_ControllerInputManager::StateName(Now());
}

// Endless mode: the choice of modes and the free brew's station.
TEST_F(WindowShapes, TheEndlessModeStandsWholeAndTakesClicks) {
    Enter(QL_Static::SCENE_ENDLESSMODE);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 3000));
    world.RunFor(0.5);
    ExpectWholeAtEverySize("modes", {"FreeBrewModeButton", "ChallengeModeButton", "BackToMainMenuButton"});
    Resize(kSizes[4]);  // the small window
    ClickNamed("FreeBrewModeButton");
    ASSERT_TRUE(WaitFor(State::BREWING, 600)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.5);
    ExpectWholeAtEverySize("free brew", {"Milk", "BrewButton"});
}

// The phone raised over a timed challenge stands whole over the status line at the top of the
// station: the timer and the counts lie under it, not over its top.
TEST_F(WindowShapes, TheRaisedPhoneStandsOverTheChallengesStatusLine) {
    StartTheChallenge();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor(State::BREWING, 600)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.5);
    ASSERT_NE(driver::FindShown("TimerPanel"), nullptr) << "the challenge shows no timer";
    ClickNamed("OpenSmartPhoneButton");
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    for (const WindowSize& size : {WindowSize{1920, 1080}, kSizes[0], kSizes[1], kSizes[3], kSizes[4]}) {
        SCOPED_TRACE(Named(size));
        Resize(size);
        GameObject* phone = driver::FindShown("Phone");
        ASSERT_NE(phone, nullptr);
        EXPECT_TRUE(Inside(phone, Picture(size))) << "the phone reaches into the black bars";
        ExpectUncovered(phone);
    }
    Resize({1920, 1080});
    ClickNamed("Close");
    EXPECT_TRUE(WaitFor(State::BREWING, 300)) << QL_ControllerInputManager::StateName(Now());
}

// A timed challenge to its end: the closing monologue's box and the result stand on the bar's
// picture at every shape, each count beside the words for what it counts.
TEST_F(WindowShapes, TheChallengesEndStandsOnThePicture) {
    StartTheChallenge();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor(State::ENDLESS_DIALOGUE, 60 * 200)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ExpectWholeAtEverySize("closing monologue", {}, Within::Picture, {"MonologueLayer/SayDialog"});
    ASSERT_TRUE(ReadOnUntil(State::ENDLESS_RESULT));
    world.RunFor(1.0);
    ExpectWholeAtEverySize("result", {"BackToSelectModeButton", "ContinueNextLevelButton"}, Within::Picture,
                           {"CorrectOrderResultLabel", "WrongOrderResultLabel", "CorrectOrderResultText"});
    for (const auto& [label, count] : {std::pair{"CorrectOrderResultLabel", "CorrectOrderResultText"},
                                       std::pair{"WrongOrderResultLabel", "WrongOrderResultText"}}) {
        GameObject* words = driver::FindShown(label);
        GameObject* number = driver::FindShown(count);
        ASSERT_TRUE(words && number) << label;
        const std::string shown = words->GetComponent<engine::ui::Text>()->text;
        EXPECT_FALSE(shown.empty() || shown.find('/') != std::string::npos) << label << " reads \"" << shown << "\"";
        // The words end before the count's box begins: the two never overlap.
        const auto a = engine::ui::RectOf(words)->GetWorldCorners(), b = engine::ui::RectOf(number)->GetWorldCorners();
        EXPECT_LE(std::max(a[0].x, a[2].x), std::min(b[0].x, b[2].x)) << label << " runs into " << count;
    }
}

}  // namespace
