/*
 * Builds interface objects in code for a 1920 by 1080 layout, from single texts and images up to
 * buttons, option rows, pad hints, the event system and the pop-up questions. The larger builders
 * call the smaller ones: a pop-up is a layer with images, texts and buttons, and a button is an
 * image with a label and a selection frame. Each returns the object or component it made, so the
 * caller can go on wiring it. Two components act after building: PadHintLayout lays its line out
 * again when the language changes, and SelectionFrame keeps its border around the selected
 * element.
 */
#include "scenes/Widgets.h"

#include <cmath>

#include "engine/localization/Localization.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextMetrics.h"

#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/calendar/QL_PopUpLoadUI.h"

namespace scenes::widgets {

using namespace engine;

GameObject* Place(GameObject* go, Vector2 pos) {
    ui::RectOf(go)->SetAnchoredPosition(pos);
    return go;
}

// Moves the anchor to `edge` without moving the element in a 1920 by 1080 parent; on a wider or
// taller one it then follows that edge. An element anchored at the centre (0.5, 0.5) and placed at
// (-800, 400), kept by (0, 1), gets x = -800 + 0.5 * 1920 = 160 and y = 400 - 0.5 * 1080 = -140.
// Just anchorMin is read, so the element must be anchored to a point, not stretched.
GameObject* KeepByEdge(GameObject* go, Vector2 edge) {
    constexpr Vector2 kLayout{1920, 1080};
    // The anchors are measured in the parents' rectangles: up to the canvas, each has one now.
    for (GameObject* p = go->Parent(); p; p = p->Parent()) {
        ui::RectOf(p);
        if (p->GetComponent<ui::Canvas>()) break;
    }
    auto* rt = ui::RectOf(go);
    const Vector2 from = rt->anchorMin;
    // Both old values are read before the anchors change, as the new position is worked out from
    // them.
    const Vector2 at = rt->anchoredPosition();
    rt->anchorMin = rt->anchorMax = edge;
    rt->SetAnchoredPosition({at.x + (from.x - edge.x) * kLayout.x, at.y + (from.y - edge.y) * kLayout.y});
    return go;
}

// The mask clips the object's children to it and draws no shape of its own.
GameObject* KeepOnPicture(GameObject* go) {
    go->AddComponent<QL_KeepOnScreen>()->margin = 0;
    go->AddComponent<ui::Mask>()->showMaskGraphic = false;
    return go;
}

GameObject* MakePictureLayer(GameObject* parent, const std::string& name) {
    return KeepOnPicture(ui::CreateUIObject(name, parent, {1920, 1080}));
}

GameObject* MakeCornerButton(const std::string& name, GameObject* parent, Vector2 at) {
    GameObject* go = ui::CreateUIObject(name, parent, {96, 96});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* b = go->AddComponent<ui::Button>();
    b->targetGraphic = go->AddComponent<ui::Image>();
    // Hovering with the mouse and selecting with the pad give the same tint, since this button
    // gets no selection frame.
    b->colors.highlightedColor = b->colors.selectedColor = {1, 0.8f, 0.55f, 1};
    return go;
}

ui::Button* MakePauseGameButton(GameObject* parent, Vector2 at) {
    GameObject* go = MakeCornerButton("PauseGameButton", parent, at);
    go->GetComponent<ui::Image>()->sprite = Sprite::Get("UI/Pause");
    return go->GetComponent<ui::Button>();
}

ui::Text* MakeText(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, const std::string& term,
                   int fontSize, ui::Text::Alignment align) {
    auto* go = Place(ui::CreateUIObject(name, parent, size), pos);
    auto* text = go->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->alignment = align;
    text->color = kInk;
    // A label often covers the whole button it belongs to; as a raycast target it would take the
    // pointer in the button's place.
    text->raycastTarget = false;
    // Without a term no LocalizedText is attached, so a text the caller sets by hand is not
    // replaced by a translation.
    if (!term.empty()) go->AddComponent<ui::LocalizedText>()->term = term;
    return text;
}

ui::Image* MakeImage(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, Color color) {
    auto* img = Place(ui::CreateUIObject(name, parent, size), pos)->AddComponent<ui::Image>();
    img->color = color;
    return img;
}

GameObject* MakePadButtonPicture(GameObject* parent, QL_ControllerInputIcon::Buttontype button, Vector2 pos,
                                 float size) {
    ui::Image* picture = MakeImage(parent, "PadBadge", {size, size}, pos, Color::white());
    // The badge is decoration, so the pointer passes through to what lies under it.
    picture->raycastTarget = false;
    picture->gameObject()->AddComponent<QL_ControllerInputIconButtonComponent>()->buttontype = button;
    return picture->gameObject();
}

GameObject* MakePadHintLine(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos,
                            std::initializer_list<PadHint> hints) {
    auto* line = Place(ui::CreateUIObject(name, parent, size), pos);
    auto* layout = line->AddComponent<PadHintLayout>();
    layout->height = size.y;
    for (const PadHint& h : hints) {
        PadHintLayout::Hint hint;
        for (auto b : h.buttons) hint.pictures.push_back(MakePadButtonPicture(line, b, {0, 0}, layout->picture));
        // The word starts with no width; Layout() sizes it once the translation has been measured.
        hint.word = MakeText(line, "What", {0, size.y}, {0, 0}, h.term, 24, ui::Text::Alignment::MiddleLeft);
        hint.term = h.term;
        layout->hints.push_back(std::move(hint));
    }
    // The hints were filled in after the component was added, so a pass before this one would have
    // found nothing to place.
    layout->Layout();
    return line;
}

// Centres the hints as one group on the line's middle, each with its pictures first and its word
// after them. Two hints 100 and 140 wide with a hintGap of 20 make 260 in total: the first runs
// from -130 to -30, the second from -10 to 130.
void PadHintLayout::Layout() {
    auto width = [this](const Hint& h) {
        const auto* t = h.word;
        const ui::TextStyle style{t ? std::string_view(t->font) : std::string_view(), t ? float(t->fontSize) : 24, false,
                                  false};
        // The translation is measured from the term, not from the text component, so the result
        // does not depend on whether that component has already changed its language.
        const float words = ui::CurrentTextMetrics().Measure(Localization::GetTranslation(h.term), style, 0, false).width;
        return std::pair(float(h.pictures.size()) * (picture + gap) + wordGap + words, words);
    };
    // Starts one gap below zero because the loop adds a gap after each hint, the last included.
    float total = -hintGap;
    for (const Hint& h : hints) total += width(h).first + hintGap;
    float x = -total / 2;
    for (const Hint& h : hints) {
        const auto [all, words] = width(h);
        float at = x;
        for (GameObject* p : h.pictures) {
            // Positions are centres while `at` is a left edge, hence the half width added here and
            // for the word below.
            Place(p, {at + picture / 2, 0});
            at += picture + gap;
        }
        if (h.word) {
            // A little room to spare: the window's own font may run wider than the measure.
            const float box = words + wordGap;
            ui::RectOf(h.word->gameObject())->sizeDelta = {box, height};
            Place(h.word->gameObject(), {at + wordGap + box / 2, 0});
        }
        x += all + hintGap;
    }
}

// The listener is gone while the component is disabled, so the language may have changed
// unnoticed; laying out at once catches up.
void PadHintLayout::OnEnable() {
    ui::ListenForLocalize(this, &PadHintLayout::Layout, listening_);
    Layout();
}

void PadHintLayout::OnDisable() { ui::StopLocalize(listening_); }

ui::Image* MakeCover(GameObject* parent, const std::string& name) {
    return MakeLayer(parent, name, Color::black())->GetComponent<ui::Image>();
}

GameObject* MakeLayer(GameObject* parent, const std::string& name, Color color) {
    auto* go = ui::CreateUIObject(name, parent);
    ui::RectOf(go)->Stretch();
    go->AddComponent<ui::Image>()->color = color;
    return go;
}

// The element may have been selected before it was enabled, so the frame takes its state from the
// event system instead of waiting for the next selection.
void SelectionFrame::OnEnable() {
    auto* es = ui::EventSystem::current();
    Show(es && es->currentSelectedGameObject() == gameObject());
}

void SelectionFrame::Show(bool shown) {
    // AddSelectionFrame adds this component before its frame exists, so a call in between finds
    // null; the frame may also have been destroyed since.
    if (!frame || !frame->IsAlive()) return;
    frame->SetActive(shown);
    if (shown) FitToElement();
}

// A layout can resize or move the element while it stays selected, so a visible frame is fitted
// again every frame. A hidden one is left alone, as Show() fits it when it appears.
void SelectionFrame::LateUpdate() {
    if (frame && frame->IsAlive() && frame->activeSelf()) FitToElement();
}

// The frame and its edges hold their places from the element's rectangle as it is now.
void SelectionFrame::FitToElement() {
    ui::RectOf(frame)->SetAnchoredPosition({0, 0});
    for (GameObject* edge : frame->Children())
        if (auto* rt = edge->GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

SelectionFrame* AddSelectionFrame(GameObject* selectable) {
    auto* mark = selectable->AddComponent<SelectionFrame>();
    auto* frame = ui::CreateUIObject("SelectionFrame", selectable);
    // Around a row its parent's column lays out, it is no part of the column.
    frame->AddComponent<ui::LayoutElement>()->ignoreLayout = true;
    auto* rt = ui::RectOf(frame);
    rt->Stretch();
    constexpr float kEdge = 4, kGap = 6;
    // On stretched anchors sizeDelta is the size added to the parent's: 2 * (4 + 6) = 20, so a 240
    // by 75 button gets a 260 by 95 frame. Each edge's pivot sits on the frame's outer border, so
    // its 4 units grow inward and leave a gap of 6 around the button.
    rt->sizeDelta = {2 * (kEdge + kGap), 2 * (kEdge + kGap)};
    // Top, bottom, left, right: each edge stretched along its side of the frame.
    const struct { Vector2 min, max, size, pivot; } edges[] = {
        {{0, 1}, {1, 1}, {0, kEdge}, {0.5f, 1}},
        {{0, 0}, {1, 0}, {0, kEdge}, {0.5f, 0}},
        {{0, 0}, {0, 1}, {kEdge, 0}, {0, 0.5f}},
        {{1, 0}, {1, 1}, {kEdge, 0}, {1, 0.5f}},
    };
    for (const auto& e : edges) {
        auto* go = ui::CreateUIObject("Edge", frame);
        auto* edge = ui::RectOf(go);
        edge->anchorMin = e.min;
        edge->anchorMax = e.max;
        edge->pivot = e.pivot;
        edge->sizeDelta = e.size;
        edge->SetAnchoredPosition({0, 0});
        auto* img = go->AddComponent<ui::Image>();
        img->color = kAccent;
        // The edges lie outside the button, and as raycast targets they would catch the pointer
        // there.
        img->raycastTarget = false;
    }
    frame->SetActive(false);
    mark->frame = frame;
    return mark;
}

// `label` is a localization term, or the shown text itself when `literal` is set; a literal label
// stays the same in every language.
ui::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, const std::string& label,
                       int fontSize, bool literal) {
    auto* face = MakeImage(parent, name, size, pos, kFace);
    auto* b = face->gameObject()->AddComponent<ui::Button>();
    b->targetGraphic = face;
    auto* text = MakeText(face->gameObject(), "Label", size, {0, 0}, literal ? "" : label, fontSize);
    if (literal) text->SetText(label);
    AddSelectionFrame(face->gameObject());
    return b;
}

QL_OptionButtonContent* MakeMenuRow(GameObject* parent, const std::string& name, Vector2 size, float y, float arrowX) {
    auto* go = Place(ui::CreateUIObject(name, parent, size), {0, y});
    auto* hit = go->AddComponent<ui::Image>();
    // Fully transparent: the image gives the button the whole row as its pointer area without
    // being seen.
    hit->color = {0, 0, 0, 0};
    auto* row = go->AddComponent<QL_OptionButtonContent>();
    row->buttonComponent = go->AddComponent<ui::Button>();
    row->buttonComponent->targetGraphic = hit;
    // The arrow has the accent's colour but zero alpha, so raising the alpha is enough to show it.
    row->arrowCursor = MakeImage(go, "Arrow", {20, 20}, {arrowX, 0}, {kAccent.r, kAccent.g, kAccent.b, 0});
    return row;
}

// The parts share the 800 wide row, which runs from -400 to 400: arrow -395 to -375, label -360 to
// -20, minus 36 to 84, value or slider 90 to 330, plus 336 to 384. Widening one means moving its
// neighbours.
QL_OptionButtonContent* MakeOptionRow(GameObject* parent, const std::string& name, float y, const std::string& term,
                                      bool slider) {
    auto* row = MakeMenuRow(parent, name, {800, 56}, y, -385);
    auto* go = row->gameObject();
    MakeText(go, "Label", {340, 52}, {-190, 0}, term, 34, ui::Text::Alignment::MiddleLeft);
    auto makeStep = [go](const std::string& n, float x, const char* sign) {
        auto* img = MakeImage(go, n, {48, 48}, {x, 0}, kFace);
        auto* b = img->gameObject()->AddComponent<ui::Button>();
        b->targetGraphic = img;
        MakeText(img->gameObject(), "Sign", {48, 48}, {0, 0}, "", 34)->SetText(sign);
        return b;
    };
    row->minusButton = makeStep("Minus", 60, "<");
    row->plusButton = makeStep("Plus", 360, ">");
    // Just one of sliderValue and textValue is assigned here, so code that handles rows of both
    // kinds has to check which one it has.
    if (slider) {
        auto* bar = MakeImage(go, "Slider", {240, 14}, {210, 0}, {1, 1, 1, 0.35f});
        row->sliderValue = bar->gameObject()->AddComponent<ui::Slider>();
    } else {
        row->textValue = MakeText(go, "Value", {240, 52}, {210, 0}, "", 30);
        row->textValue->gameObject()->AddComponent<ui::LocalizedText>();
    }
    return row;
}

ui::UIInputProcessor* BuildEventSystem(GameObject* root) {
    auto* events = GameObject::Create("EventSystem", root);
    events->AddComponent<ui::EventSystem>();
    auto* processor = events->AddComponent<ui::UIInputProcessor>();
    // The actions are connected once, here, so the input manager must already exist with its
    // inputModule set; otherwise this step is skipped. The two checks below look the managers up
    // on each call and hold nothing back for a missing one.
    if (auto* input = QL_ControllerInputManager::Instance(); input && input->inputModule) processor->SetActions(input->inputModule);
    // While a screen slides or fades (TWEENING) the keys, the pad and the pointer reach no
    // button: a press then would act on a screen on its way out, or pick a button of one not yet
    // in (a click under a closing screen opened a question the close then gave the input over).
    // Nor in the frame a question is answered: a mouse pressed on YES as Escape answered NO
    // would press what lay under YES.
    auto answering = [] {
        auto* popUps = QL_PopUpManager::Instance();
        return popUps && popUps->AnsweredThisFrame();
    };
    // The lambdas outlive this function, so they copy `answering` instead of referring to the
    // local.
    processor->pointerPressHeld = [answering] {
        auto* input = QL_ControllerInputManager::Instance();
        return (input && input->HoldsUiNavigation()) || answering();
    };
    // A screen that moves its own cursor (the pause menu) has its keys and pad by its rows alone.
    processor->navigationHeld = [answering] {
        auto* input = QL_ControllerInputManager::Instance();
        return (input && (input->HoldsUiNavigation() || QL_InputRows::OwnsCursor(input->currentState))) || answering();
    };
    return processor;
}

namespace {
// A dimmed screen with an opaque box, the question and YES and NO (YES on the left, as the pad
// expects).
template <class View>
View* MakePopUpView(GameObject* canvas, const std::string& name, Vector2 box, float textY, float buttonsY) {
    auto* go = MakeLayer(canvas, name, {0, 0, 0, 0.6f});
    auto* view = go->AddComponent<View>();
    view->popUpCanvasGroup = go->AddComponent<ui::CanvasGroup>();
    // The box is opaque: the screen under the question (on-screen keys, the menu) stays behind.
    MakeImage(go, "Box", box, {0, 0}, kPanelSolid);
    MakeImage(go, "Line", {box.x - 120, 3}, {0, box.y / 2 - 24}, kAccent);
    view->popUpText = MakeText(go, "Text", {box.x - 60, 165}, {0, textY}, "", 38);
    view->yesButton = MakeButton(go, "Yes", {240, 75}, {-165, buttonsY}, "YES", 36, true);
    view->noButton = MakeButton(go, "No", {240, 75}, {165, buttonsY}, "NO", 36, true);
    // Explicit navigation follows only the links set here, right from YES and left from NO, so
    // keys and pad cannot wander to a button behind the question.
    view->yesButton->navigation.mode = view->noButton->navigation.mode = ui::Navigation::Mode::Explicit;
    view->yesButton->navigation.selectOnRight = view->noButton;
    view->noButton->navigation.selectOnLeft = view->yesButton;
    // Hidden last, once it is wired; the view stays out of sight until it is activated.
    go->SetActive(false);
    return view;
}
}  // namespace

QL_PopUpManager* BuildPopUps(GameObject* root, GameObject* canvas) {
    auto* manager = GameObject::Create("PopUpManager", root)->AddComponent<QL_PopUpManager>();
    manager->singeltonDestroyOnLoad = true;
    manager->popUpConfirmationUI = MakePopUpView<QL_PopUpUI>(canvas, "PopUpConfirmation", {960, 390}, 75, -105);
    // The load view: the question on top, the day's lines, then who is in it.
    auto* load = MakePopUpView<QL_PopUpLoadUI>(canvas, "PopUpLoad", {1080, 690}, 255, -270);
    // Below the question, the info text is centred at 105, the characters take -162 to -18 and the
    // buttons -307.5 to -232.5, all inside the 690 high box, which reaches from 345 to -345.
    load->infoText = MakeText(load->gameObject(), "Info", {960, 165}, {0, 105}, "", 33);
    auto* row = Place(ui::CreateUIObject("Characters", load->gameObject(), {960, 144}), {0, -90});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    load->characterAppearingContainer = row;
    // One portrait is built and listed; the row's layout centres its children, so a single one
    // sits in the middle.
    auto* first = ui::CreateUIObject("Character", row, {132, 132})->AddComponent<ui::Image>();
    first->preserveAspect = true;
    load->characterAppearingImage.push_back(first);
    manager->popUpLoadUI = load;
    return manager;
}

// Returns the element's height in the world divided by its own: one 100 high whose left corners
// lie 50 apart gives 0.5. The distance between the corners is used, so a rotated element measures
// the same. A null object or one without height gives 0, which also avoids dividing by zero.
float ShownScale(const engine::GameObject* go) {
    const engine::ui::RectTransform* rt = go ? engine::ui::RectOf(const_cast<engine::GameObject*>(go)) : nullptr;
    const float height = rt ? rt->rect().height : 0;
    if (height <= 0) return 0;
    const auto c = rt->GetWorldCorners();
    return std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) / height;
}

}  // namespace scenes::widgets
