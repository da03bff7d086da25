/*
 * Drives buttons, selection, toggles, sliders, text fields, layouts, scrolling and images by
 * direct calls and through the UI driver, then compares the resulting state with worked-out
 * values. Tests that need selection start from a shared fixture with a canvas and an event system,
 * and a recording component notes which callbacks arrive and in what order. Geometry tests build
 * only the rects they need. Objects are flushed before input is sent to them, and a frame is
 * stepped only where a destruction has to take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace ui_widgets_test {
using namespace engine;
using namespace engine::ui;

namespace {

// Adds one word per callback, so comparing the whole list checks order and count together: a
// repeated or stray call fails as surely as a lost one.
struct Probe : Behaviour, IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler,
               IPointerClickHandler, ISubmitHandler {
    std::vector<std::string> seen;
    void OnPointerEnter(const PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { seen.push_back("exit"); }
    void OnSelect(const BaseEventData&) override { seen.push_back("select"); }
    void OnDeselect(const BaseEventData&) override { seen.push_back("deselect"); }
    void OnPointerClick(const PointerEventData&) override { seen.push_back("click"); }
    void OnSubmit(const BaseEventData&) override { seen.push_back("submit"); }
};

struct UiWorld {
    // Must stay the first member: members initialise in declaration order, and the canvas below is
    // created in its own initialiser, which needs the world to exist.
    nc::test::World world;
    GameObject* canvas = GameObject::Create("Canvas");
    EventSystem* events = nullptr;
    UiWorld() {
        canvas->AddComponent<Canvas>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Engine::FlushCreation();
    }
    Button* MakeButton(const std::string& name) {
        auto* go = CreateUIObject(name, canvas);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        // Flushed here so that a caller can use the button at once. Tests that add a Probe
        // afterwards flush again.
        Engine::FlushCreation();
        return b;
    }
};

TEST(UiButton, ClickInvokesListenersAndRespectsInteractableAndGroups) {
    UiWorld w;
    Button* b = w.MakeButton("b");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(driver::Click(b->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.events->currentSelectedGameObject(), b->gameObject());  // pressing selects

    b->SetInteractable(false);
    driver::Click(b->gameObject());
    driver::Submit(b->gameObject());
    EXPECT_EQ(clicks, 1);

    b->SetInteractable(true);
    // The group sits on the canvas, the button's parent, so these settings have to reach the
    // button from above.
    auto* group = w.canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    driver::Click(b->gameObject());
    // Restored before raycasts are turned off, so that the refused click below has blocksRaycasts
    // as its one cause.
    group->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_FALSE(driver::Click(b->gameObject()));
    EXPECT_EQ(clicks, 1);

    b->onClick.RemoveAllListeners();
    // The button can be hit again, so the unchanged count now comes from the removed listeners
    // alone.
    group->blocksRaycasts = true;
    driver::Click(b->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST(UiButton, ListenerMayRebindDuringInvoke) {
    UiWorld w;
    Button* b = w.MakeButton("b");
    int first = 0, second = 0;
    // The listener removes itself while it is being called. The first Invoke must leave first at 1
    // and second at 0, and the next one raises second to 1. If a listener added during an Invoke
    // ran in that same Invoke, second would end at 2.
    b->onClick.AddListener([&] {
        ++first;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([&] { ++second; });
    });
    b->onClick.Invoke();
    b->onClick.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(UiEventSystem, SelectionSendsDeselectThenSelectAndMayBeAbsent) {
    UiWorld w;
    Button* a = w.MakeButton("a");
    Button* b = w.MakeButton("b");
    auto* pa = a->gameObject()->AddComponent<Probe>();
    auto* pb = b->gameObject()->AddComponent<Probe>();
    Engine::FlushCreation();
    a->Select();
    b->Select();
    EXPECT_EQ(pa->seen, (std::vector<std::string>{"select", "deselect"}));
    EXPECT_EQ(pb->seen, (std::vector<std::string>{"select"}));
    EXPECT_TRUE(b->IsSelected());
    ClearSelection();
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr);

    Destroy(w.events->gameObject());
    // The event system is gone only after this step; the checks below rely on there being none.
    w.world.Step(1);
    EXPECT_EQ(EventSystem::current(), nullptr);
    a->Select();  // nothing to select through: no crash
    ClearSelection();
    EXPECT_TRUE(driver::Select(a->gameObject()));  // straight to the handlers
    // The list ended in "deselect" while the event system was alive, so "select" at the end is a
    // new call.
    EXPECT_EQ(pa->seen.back(), "select");
}

TEST(UiEventSystem, ExplicitNavigationMovesSelection) {
    UiWorld w;
    Button* up = w.MakeButton("up");
    Button* down = w.MakeButton("down");
    // Explicit links run one way, so each button names its own neighbour. A direction without a
    // link leaves the selection where it is.
    up->navigation.mode = Navigation::Mode::Explicit;
    up->navigation.selectOnDown = down;
    down->navigation.mode = Navigation::Mode::Explicit;
    down->navigation.selectOnUp = up;
    up->Select();
    w.events->Move(MoveDirection::Down);
    EXPECT_EQ(w.events->currentSelectedGameObject(), down->gameObject());
    w.events->Move(MoveDirection::Left);  // nothing set that way
    EXPECT_EQ(w.events->currentSelectedGameObject(), down->gameObject());
    int submits = 0;
    down->onClick.AddListener([&] { ++submits; });
    w.events->Submit();
    EXPECT_EQ(submits, 1);
}

TEST(UiDriver, HoverAndClickReachEveryHandlerOnTheObject) {
    UiWorld w;
    Button* b = w.MakeButton("b");
    auto* p = b->gameObject()->AddComponent<Probe>();
    Engine::FlushCreation();
    driver::Hover(b->gameObject());
    driver::Unhover(b->gameObject());
    driver::Click(b->gameObject());
    driver::Submit(b->gameObject());
    // The click brings "select" before "click" because pressing selects the button first. The
    // submit that follows adds no second "select", as the button is already selected.
    EXPECT_EQ(p->seen, (std::vector<std::string>{"enter", "exit", "select", "click", "submit"}));
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(driver::Hover(b->gameObject()));
}

TEST(UiWidgets, ToggleSliderDropdownInputField) {
    UiWorld w;
    auto* groupGo = CreateUIObject("group", w.canvas);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* t1 = CreateUIObject("t1", groupGo)->AddComponent<Toggle>();
    Toggle* t2 = CreateUIObject("t2", groupGo)->AddComponent<Toggle>();
    Engine::FlushCreation();
    t1->SetGroup(group);
    t2->SetGroup(group);
    // Only t2 is clicked next, so t1 going off is the group's doing.
    t1->SetIsOn(true);
    driver::Click(t2->gameObject());
    EXPECT_TRUE(t2->isOn());
    EXPECT_FALSE(t1->isOn());
    driver::Click(t2->gameObject());  // the last one on stays on
    EXPECT_TRUE(t2->isOn());

    auto* slider = CreateUIObject("s", w.canvas)->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Whole numbers round 3.6 to 4, the maximum cuts 42 to 10, and one move left takes a step of 1
    // to 9. Listeners get the adjusted value, not the one passed in.
    slider->SetValue(3.6f);
    slider->SetValue(42);
    slider->OnMove(MoveDirection::Left);
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 9}));

    auto* dd = CreateUIObject("d", w.canvas)->AddComponent<Dropdown>();
    auto* caption = CreateUIObject("cap", dd->gameObject())->AddComponent<Text>();
    dd->captionText = caption;
    dd->AddOptions({"1920x1080", "1280x720"});
    // Index 5 is past the two options, so it is held to the last one, index 1, and the caption
    // follows.
    dd->SetValue(5);
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text, "1280x720");

    auto* field = CreateUIObject("f", w.canvas)->AddComponent<InputField>();
    Engine::FlushCreation();
    field->characterLimit = 4;
    std::string submitted;
    field->onSubmit.AddListener([&](const std::string& s) { submitted = s; });
    // Had this been accepted, it would have used up the limit of 4 and left no room for the text
    // below.
    field->AppendText("ignored");  // not focused
    field->ActivateInputField();
    // The four letters fill the limit with five bytes, since the last takes two, and the
    // exclamation mark is dropped.
    field->AppendText("Jos\xc3\xa9!");
    EXPECT_EQ(field->text(), "Jos\xc3\xa9");  // the limit counts characters, not bytes
    field->SetText("Ren\xc3\xa9");
    field->characterLimit = 0;
    // Both bytes of the last letter must go together; removing one would leave a broken UTF-8
    // sequence behind "Ren".
    field->Backspace();
    EXPECT_EQ(field->text(), "Ren");
    field->SubmitText();
    EXPECT_EQ(submitted, "Ren");
    EXPECT_FALSE(field->isFocused());
}

TEST(UiRect, AnchorsPivotCornersAndScreenPoints) {
    nc::test::World world;
    // Set before the canvas exists, as the canvas rect and the corners below are counted in these
    // pixels.
    Screen::SetResolution(1920, 1080, false);
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    Engine::FlushCreation();
    auto* rt = RectOf(canvasGo);
    EXPECT_EQ(rt->rect().width, 1920);
    auto* child = RectOf(CreateUIObject("c", canvasGo, {200, 100}));
    child->anchorMin = child->anchorMax = {1, 1};  // top-right corner
    // Pivot and anchor share the top-right corner, so at position zero the child hangs left and
    // down from (1920, 1080). Its bottom-left is 1920 - 200 = 1720 and 1080 - 100 = 980. Corner 0
    // is bottom-left, 1 top-left and 2 top-right.
    child->pivot = {1, 1};
    child->SetAnchoredPosition({0, 0});
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(corners[2], (Vector3{1920, 1080, 0}));
    EXPECT_EQ(corners[0], (Vector3{1720, 980, 0}));
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(child, {1800, 1000}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(child, {100, 100}));

    auto* stretched = RectOf(CreateUIObject("s", canvasGo));
    stretched->Stretch();
    EXPECT_EQ(stretched->rect().width, 1920);
    EXPECT_EQ(stretched->rect().height, 1080);
}

TEST(UiLayout, VerticalAndGridPlaceChildren) {
    nc::test::World world;
    auto* root = CreateUIObject("list", nullptr, {300, 500});
    auto* v = root->AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(RectOf(CreateUIObject("k" + std::to_string(i), root, {100, 50})));
    // An inactive child takes neither height nor spacing. The third child's top is therefore 230 -
    // 50 - 5 = 175; counting the middle one would put it at 120.
    kids[1]->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
    // Top-left in the parent: the parent's rect starts at (-150, 250).
    auto top0 = kids[0]->GetWorldCorners()[1];
    auto top2 = kids[2]->GetWorldCorners()[1];
    EXPECT_EQ(top0, (Vector3{-140, 230, 0}));
    EXPECT_EQ(top2, (Vector3{-140, 175, 0}));
    EXPECT_EQ(v->PreferredSize().y, 20 + 50 + 5 + 50);

    // Two cells of 100 and a gap of 20 fill the width of 220 exactly, which gives two columns.
    // From the top-left at (-110, 250), the second cell starts at x = -110 + 120 = 10, and the
    // third wraps to y = 250 - 40 - 10 = 200.
    auto* gridGo = CreateUIObject("grid", nullptr, {220, 500});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 40};
    grid->spacing = {20, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(RectOf(CreateUIObject("g" + std::to_string(i), gridGo)));
    grid->SetLayout();
    EXPECT_EQ(grid->Columns(), 2);
    EXPECT_EQ(cells[1]->GetWorldCorners()[1], (Vector3{10, 250, 0}));
    EXPECT_EQ(cells[2]->GetWorldCorners()[1], (Vector3{-110, 200, 0}));
    EXPECT_EQ(cells[2]->sizeDelta, (Vector2{100, 40}));
}

TEST(UiScroll, NormalisedPositionsMoveContent) {
    nc::test::World world;
    auto* view = CreateUIObject("view", nullptr, {100, 100});
    auto* sr = view->AddComponent<ScrollRect>();
    auto* content = RectOf(CreateUIObject("content", view, {100, 500}));
    // With anchor and pivot both at the top, the content's y is the distance scrolled. The range
    // is 500 - 100 = 400, so position 1 is the top at y 0 and position 0 the bottom at y 400.
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    sr->content = content;
    auto* bar = CreateUIObject("bar", view)->AddComponent<Scrollbar>();
    sr->verticalScrollbar = bar;
    sr->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    sr->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0.25f);
}

TEST(UiImage, NativeSizeAndRichText) {
    nc::test::World world;
    Sprite::Register("cup_full", 64, 128);
    auto* img = CreateUIObject("i", nullptr)->AddComponent<Image>();
    img->SetSprite("cup_full");
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{64, 128}));
    img->SetSprite("");
    EXPECT_EQ(img->sprite, nullptr);
    auto* t = CreateUIObject("t", nullptr)->AddComponent<Text>();
    // The "<3" opens no tag, so it must survive the stripping as plain text. The line break gives
    // the second line.
    t->text = "<b>Hot</b> <color=#ff0000>tea</color> <3\nline";
    EXPECT_EQ(t->GetParsedText(), "Hot tea <3\nline");
    EXPECT_EQ(t->lineCount(), 2);
    t->richText = false;
    EXPECT_EQ(t->GetParsedText(), t->text);
}

}  // namespace

}  // namespace ui_widgets_test
