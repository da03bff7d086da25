#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace ui_input_test {
using namespace engine;
using namespace engine::ui;

namespace {

Vector2 Centre() { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }
Vector2 At(float dx, float dy) { return {Centre().x + dx, Centre().y + dy}; }

struct PointerLog : Behaviour, IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler, IPointerUpHandler,
             IPointerClickHandler {
    std::vector<std::string>* out = nullptr;
    void Add(const char* what) { out->push_back(gameObject()->name + " " + what); }
    void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const PointerEventData&) override { Add("exit"); }
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
};

struct Scene {
    nc::test::World world;
    GameObject* canvas = GameObject::Create("Canvas");
    EventSystem* events;
    UIInputProcessor* input;
    Scene() {
        canvas->AddComponent<Canvas>();
        auto* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        input = es->AddComponent<UIInputProcessor>();
        Engine::FlushCreation();
    }
    GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent ? parent : canvas, size);
        go->GetComponent<RectTransform>()->SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go;
    }
};

TEST(UiHitTest, TopMostWinsThroughNestedCanvasesGroupsAndMasks) {
    Scene s;
    s.Box("back", nullptr, {0, 0}, {400, 400});
    // A nested canvas that sorts above everything, although it comes before the front box.
    GameObject* popupCanvas = CreateUIObject("popupCanvas", s.canvas, {400, 400});
    auto* pc = popupCanvas->AddComponent<Canvas>();
    pc->overrideSorting = true;
    pc->sortingOrder = 5;
    s.Box("popup", popupCanvas, {-150, 150}, {60, 60});
    s.Box("front", nullptr, {50, 0}, {200, 200});
    s.Box("label", s.canvas->Children().back(), {0, 0}, {40, 40});  // child of front, at 50
    // A group that lets raycasts through: its box is never hit.
    GameObject* ghost = s.Box("ghost", nullptr, {50, 0}, {100, 100});
    ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // A masked list: the row sticks out of its viewport below.
    GameObject* viewport = s.Box("viewport", nullptr, {-150, -100}, {80, 80});
    viewport->AddComponent<Mask>();
    s.Box("row", viewport, {0, -60}, {80, 100});
    // A group faded out whole is not shown: the pointer goes on to what lies beneath it, unless
    // a child's own group ignores it. A clear picture in a shown group still catches the pointer.
    GameObject* faded = s.Box("faded", nullptr, {-100, 150}, {30, 30});
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    GameObject* fadedParent = s.Box("fadedParent", nullptr, {-100, 100}, {20, 20});
    fadedParent->AddComponent<CanvasGroup>()->alpha = 0;
    auto* ownGroup = s.Box("ownGroup", fadedParent, {0, 0}, {20, 20})->AddComponent<CanvasGroup>();
    ownGroup->ignoreParentGroups = true;
    s.Box("clear", nullptr, {-100, 60}, {30, 30})->GetComponent<Image>()->color.a = 0;
    GameObject* decal = s.Box("decal", nullptr, {150, 150}, {50, 50});
    decal->GetComponent<Image>()->raycastTarget = false;
    // A second root canvas drawn below the first one.
    GameObject* under = GameObject::Create("under");
    under->AddComponent<Canvas>()->sortingOrder = -1;
    s.Box("underBox", under, {0, 0}, {1000, 1000});
    Engine::FlushCreation();

    struct Case {
        Vector2 point;
        const char* top;
    } cases[] = {
        {At(50, 0), "label"},         // front's child over front; the ghost group passes through
        {At(-40, 0), "front"},
        {At(-60, 0), "back"},
        {At(-150, 150), "popup"},     // the overriding canvas beats later siblings
        {At(-150, -120), "row"},      // inside the viewport the row is on top
        {At(-150, -160), "back"},     // masked away below the viewport
        {At(150, 150), "back"},       // not a raycast target
        {At(-100, 150), "back"},      // under a group faded out whole
        {At(-100, 100), "ownGroup"},  // its own group is shown
        {At(-100, 60), "clear"},      // clear, but its group is shown
        {At(300, 0), "underBox"},     // only the lower canvas is here
    };
    for (const auto& c : cases) {
        GameObject* top = RaycastTop(c.point);
        ASSERT_NE(top, nullptr) << c.top;
        EXPECT_EQ(top->name, c.top);
        auto all = RaycastAll(c.point);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().gameObject, top);
    }
    EXPECT_EQ(RaycastAll(At(50, 0)).size(), 4u);  // label, front, back, underBox
    s.canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(RaycastTop(At(0, 0))->name, "underBox");
    EXPECT_EQ(driver::ClickAt(At(0, 0))->name, "underBox");
}

TEST(UiPointer, MouseDrivesEnterExitDownUpAndClickThroughTheProcessor) {
    Scene s;
    std::vector<std::string> seen;
    GameObject* button = s.Box("button", nullptr, {0, 0}, {100, 50});
    button->AddComponent<PointerLog>()->out = &seen;
    auto* b = button->AddComponent<Button>();
    s.Box("caption", button, {0, 0}, {80, 30});
    GameObject* other = s.Box("other", nullptr, {200, 0}, {100, 50});
    other->AddComponent<PointerLog>()->out = &seen;
    Engine::FlushCreation();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    auto& in = Input::Headless();

    in.PlaceMouse(At(0, 0).x, At(0, 0).y);  // over the caption: its parent button hears it
    s.world.Step();
    EXPECT_TRUE(b->IsHighlighted());
    in.PressMouse(MouseButton::Left);
    s.world.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.events->currentSelectedGameObject(), button);
    // Down on the button, up over the other box: no click anywhere.
    in.HoldMouse(MouseButton::Left);
    s.world.Step();
    in.PlaceMouse(At(200, 0).x, At(200, 0).y);
    in.ReleaseMouse(MouseButton::Left);
    s.world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->IsHighlighted());
    EXPECT_EQ(seen, (std::vector<std::string>{"button enter", "button down", "button up", "button click", "button down",
                                              "button exit", "other enter", "button up"}));
    // Pressing on nothing clears the selection; a locked cursor hovers nothing.
    in.PlaceMouse(5, 5);
    in.PressMouse(MouseButton::Left);
    s.world.Step(2);
    EXPECT_EQ(s.events->currentSelectedGameObject(), nullptr);
    in.PlaceMouse(At(0, 0).x, At(0, 0).y);
    Cursor::SetLockState(CursorLockMode::Locked);
    s.world.Step();
    EXPECT_FALSE(b->IsHighlighted());
}

// A click whose press and release arrive within one frame clicks once, as a slow one does; the
// driver finds the button by name and aims at its centre.
TEST(UiPointer, AClickShorterThanAFrameClicksOnce) {
    Scene s;
    GameObject* button = s.Box("button", nullptr, {-120, 40}, {100, 50});
    auto* b = button->AddComponent<Button>();
    s.Box("hidden", nullptr, {0, 0}, {10, 10})->SetActive(false);
    Engine::FlushCreation();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(driver::FindShown("hidden"), nullptr);
    EXPECT_EQ(driver::FindShown("Canvas/button"), button);
    const auto centre = driver::ScreenCentre(driver::FindShown("button"));
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, At(-120, 40));
    auto& in = Input::Headless();
    in.PlaceMouse(centre->x, centre->y);
    in.TapMouse(MouseButton::Left);
    s.world.Step();
    EXPECT_EQ(clicks, 0);  // the release lands on the next frame
    s.world.Step();
    EXPECT_EQ(clicks, 1);
    s.world.Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, WheelAndBarsScrollTheScrollRect) {
    Scene s;
    GameObject* view = s.Box("view", nullptr, {0, 0}, {100, 100});
    auto* sr = view->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject("content", view, {100, 500});
    auto* crt = content->GetComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = crt->pivot = {0.5f, 1};
    crt->SetAnchoredPosition({0, 0});
    sr->content = crt;
    auto* bar = CreateUIObject("bar", s.canvas)->AddComponent<Scrollbar>();
    sr->verticalScrollbar = bar;
    Engine::FlushCreation();
    s.world.Step();  // Start: the rect listens to its bar
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0.25f);
    Input::Headless().PlaceMouse(At(0, 0).x, At(0, 0).y);
    Input::Headless().Do("scroll 1");
    s.world.Step();
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 280);
    EXPECT_FLOAT_EQ(bar->value(), sr->verticalNormalizedPosition());
    // A bar set later is heard at once; the old one no longer scrolls.
    auto* bar2 = CreateUIObject("bar2", s.canvas)->AddComponent<Scrollbar>();
    sr->SetVerticalScrollbar(bar2);
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 280);
    bar2->SetValue(1);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 0);
}

TEST(UiNavigation, PadAndKeyboardMoveOverAGridAndSubmit) {
    Scene s;
    std::vector<Button*> grid;
    std::vector<int> clicks(6, 0);
    for (int i = 0; i < 6; ++i) {
        GameObject* go = s.Box("cell" + std::to_string(i), nullptr, {(i % 3) * 120.0f, -(i / 3) * 120.0f}, {100, 100});
        grid.push_back(go->AddComponent<Button>());
        grid.back()->onClick.AddListener([&clicks, i] { ++clicks[static_cast<size_t>(i)]; });
    }
    s.events->firstSelectedGameObject = nullptr;
    Engine::FlushCreation();
    auto& in = Input::Headless();
    in.AttachPad(DeviceStyle::XboxOne);
    s.world.Step();
    s.events->firstSelectedGameObject = grid[0]->gameObject();
    auto selected = [&] { return s.events->currentSelectedGameObject(); };
    struct Case {
        const char* command;
        int selectedAfter;
    } steps[] = {
        {"press pad DPadRight", 0},  // nothing selected yet: the first selected object
        {"press pad DPadRight", 1},
        {"press Right", 2},          // keyboard arrows move the same selection
        {"press pad DPadDown", 5},
        {"press pad DPadLeft", 4},
        {"press Up", 1},
    };
    for (const auto& st : steps) {
        ASSERT_TRUE(in.Do(st.command));
        s.world.Step(2);
        ASSERT_NE(selected(), nullptr) << st.command;
        EXPECT_EQ(selected(), grid[static_cast<size_t>(st.selectedAfter)]->gameObject()) << st.command;
    }
    in.Do("press pad A");
    s.world.Step(2);
    in.Do("press Return");
    s.world.Step(2);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2, 0, 0, 0, 0}));
    // Held past the first repeat delay, the stick moves again without a new press.
    s.events->SetSelectedGameObject(grid[3]->gameObject());
    in.HoldPad(PadControl::LeftStickRight);
    s.world.RunFor(0.85);
    EXPECT_EQ(selected(), grid[5]->gameObject());
}

// A move from the selection passes over a button whose canvas above it is hidden, as a player
// sees nothing there, and reaches it again once that canvas is shown.
TEST(UiNavigation, MovesPassOverButtonsOnHiddenCanvases) {
    Scene s;
    Button* left = s.Box("left", nullptr, {-200, 0}, {100, 100})->AddComponent<Button>();
    GameObject* panel = s.Box("panel", nullptr, {0, 0}, {100, 100});
    Canvas* panelCanvas = panel->AddComponent<Canvas>();
    Button* middle = s.Box("middle", panel, {0, 0}, {80, 80})->AddComponent<Button>();
    Button* right = s.Box("right", nullptr, {200, 0}, {100, 100})->AddComponent<Button>();
    Engine::FlushCreation();
    auto& in = Input::Headless();
    in.AttachPad(DeviceStyle::XboxOne);
    s.world.Step();
    auto moveRightFromLeft = [&] {
        s.events->SetSelectedGameObject(left->gameObject());
        in.Do("press pad DPadRight");
        s.world.Step(2);
        return s.events->currentSelectedGameObject();
    };
    panelCanvas->SetEnabled(false);
    EXPECT_EQ(moveRightFromLeft(), right->gameObject());
    panelCanvas->SetEnabled(true);
    EXPECT_EQ(moveRightFromLeft(), middle->gameObject());
}

TEST(UiTextEntry, TypedTextKeepsCodePointsWhole) {
    Scene s;
    auto* field = s.Box("name", nullptr, {0, 0}, {200, 40})->AddComponent<InputField>();
    Engine::FlushCreation();
    std::string submitted;
    field->onSubmit.AddListener([&](const std::string& t) { submitted = t; });
    struct Case {
        std::vector<std::string> typed;
        int limit;
        const char* text;
        int backspaced;  // text after one backspace
        const char* afterBackspace;
    } cases[] = {
        {{"José"}, 10, "José", 1, "Jos"},
        {{"Jose\xCC\x81"}, 4, "José", 1, "Jos"},         // composed, then counted
        {{"Иван"}, 4, "Иван", 1, "Ива"},
        {{"한", "글"}, 2, "한글", 1, "한"},
        {{"あいうえ"}, 3, "あいう", 1, "あい"},           // four kana against a limit of 3
        {{"ab\xED\x95", "c"}, 0, "abc", 0, "abc"},      // a cut sequence is dropped whole
        {{"a b"}, 0, "a b", 0, "a b"},                  // Space types, it does not submit
    };
    for (const auto& c : cases) {
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        for (const auto& t : c.typed) {
            Input::Headless().TypeText(t);
            if (t == "a b") Input::Headless().PressKey(Key::Space);
            s.world.Step();
        }
        EXPECT_EQ(field->text(), c.text);
        if (c.backspaced) {
            Input::Headless().PressKey(Key::Backspace);
            s.world.Step(2);
        }
        EXPECT_EQ(field->text(), c.afterBackspace);
        EXPECT_TRUE(field->isFocused()) << c.text;
    }
    s.world.Step();  // Space comes up
    Input::Headless().PressKey(Key::Return);
    s.world.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, "a b");
}

}  // namespace

}  // namespace ui_input_test
