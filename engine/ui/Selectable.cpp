/*
 * Runs the interactive controls: a base that tracks hover, press and selection and tints a graphic
 * to match, with the button, toggle, slider, scroll bar, dropdown and text field built on it.
 * Enabled selectables share one registry, which directional moves search for the next control.
 * Pointer, submit and move events end in the same setters that code calls. Value setters come in
 * pairs: the plain one tells the control's listeners when the stored value changes, the
 * WithoutNotify one does not, so bound controls can update each other without looping.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ButtonPress.h"
#include "engine/platform/Unicode.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

// This is the live list of raw pointers, in the order they were enabled. Enabling or disabling a
// selectable while looping over it invalidates the loop, so copy it first if the body may do that.
const std::vector<Selectable*>& Selectable::allSelectables() { return Registry(); }

void Selectable::Awake() {
    RectOf(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}
void Selectable::OnEnable() {
    Registry().push_back(this);
    ApplyTint();
}
void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // Hover and press are dropped so a control enabled again does not come back looking held. The
    // selected flag is left to OnSelect and OnDeselect.
    hovered_ = pressed_ = false;
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    // Switching off lets go of the press and the selection; switching on again restores neither.
    if (!on) {
        pressed_ = false;
        if (IsSelected()) ClearSelection();
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Selectable::Select() {
    auto* es = EventSystem::current();
    // While the event system reports a selection in progress the request is dropped, not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

bool Selectable::IsSelected() const {
    auto* es = EventSystem::current();
    return es && es->currentSelectedGameObject() == gameObject();
}

// The order of the tests is the priority: a control that is pressed, selected and hovered shows
// Pressed, and a selected one under the pointer shows Selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selectedFlag_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTint() {
    if (!targetGraphic || !targetGraphic->IsAlive()) return;
    switch (currentSelectionState()) {
        case SelectionState::Normal: targetGraphic->tint = colors.normalColor; break;
        case SelectionState::Highlighted: targetGraphic->tint = colors.highlightedColor; break;
        case SelectionState::Pressed: targetGraphic->tint = colors.pressedColor; break;
        case SelectionState::Selected: targetGraphic->tint = colors.selectedColor; break;
        case SelectionState::Disabled: targetGraphic->tint = colors.disabledColor; break;
    }
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}
void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}
void Selectable::OnPointerDown(const PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    // Pressing selects, so a pad picks up where the mouse left off.
    if (navigation.mode != Navigation::Mode::None) Select();
    pressed_ = true;
    ApplyTint();
}
void Selectable::OnPointerUp(const PointerEventData& e) {
    // Unlike the down, the up does not ask for interactability, so a control disabled while held
    // still ends its press.
    if (e.button != 0) return;
    pressed_ = false;
    ApplyTint();
}
void Selectable::OnSelect(const BaseEventData&) {
    selectedFlag_ = true;
    ApplyTint();
}
void Selectable::OnDeselect(const BaseEventData&) {
    selectedFlag_ = false;
    ApplyTint();
}

Selectable* Selectable::FindSelectable(MoveDirection dir) const {
    using M = Navigation::Mode;
    if (navigation.mode == M::None) return nullptr;
    // Explicit links are returned as they stand, without the filters applied below; OnMove then
    // checks that the target is active and enabled.
    if (navigation.mode == M::Explicit) {
        switch (dir) {
            case MoveDirection::Up: return navigation.selectOnUp.get();
            case MoveDirection::Down: return navigation.selectOnDown.get();
            case MoveDirection::Left: return navigation.selectOnLeft.get();
            case MoveDirection::Right: return navigation.selectOnRight.get();
            default: return nullptr;
        }
    }
    bool horizontal = dir == MoveDirection::Left || dir == MoveDirection::Right;
    if (navigation.mode == M::Horizontal && !horizontal) return nullptr;
    if (navigation.mode == M::Vertical && horizontal) return nullptr;
    Vector2 d = dir == MoveDirection::Left ? Vector2{-1, 0}
              : dir == MoveDirection::Right ? Vector2{1, 0}
              : dir == MoveDirection::Up ? Vector2{0, 1}
                                          : Vector2{0, -1};
    Vector3 me = transform().position();
    Selectable* best = nullptr;
    float bestScore = 0;
    const EventSystem* es = EventSystem::current();
    const GameObject* screen = NavigationScope::Of(gameObject());
    for (Selectable* s : Registry()) {
        if (screen && !Holds(screen, s->gameObject())) continue;  // hidden beneath this screen
        // A button on a hidden canvas is out of the player's sight: the pad never moves onto it.
        if (s == this || !s->IsAlive() || !s->IsInteractable() || s->navigation.mode == M::None ||
            !CanvasesShown(s->gameObject()))
            continue;
        if (es && !es->Reaches(s->gameObject())) continue;  // not out of a shown question
        Vector3 p = s->transform().position();
        Vector2 v{p.x - me.x, p.y - me.y};
        float dot = v.x * d.x + v.y * d.y;
        // Skips what lies behind or exactly sideways, and also a control at the same position,
        // which would make the division below 0 / 0.
        if (dot <= 0) continue;
        // Moving right, a control at offset (100, 0) scores 100 / 10000 = 0.01 and one at (100,
        // 100) scores 100 / 20000 = 0.005, so the straight one wins; at (50, 0) the score is 0.02.
        float score = dot / (v.x * v.x + v.y * v.y);  // nearer and straighter wins
        // On equal scores the control enabled earlier stays, since the comparison is strict.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

const GameObject* NavigationScope::Of(const GameObject* go) {
    // The search starts at the object itself and stops at the nearest enabled scope, so an inner
    // scope takes precedence over one around it.
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* scope = g->GetComponent<NavigationScope>(); scope && scope->enabled()) return g;
    return nullptr;
}

void NavigationScope::OnEnable() {
    auto* es = EventSystem::current();
    // A selection outside the new scope is cleared, or moves would go on starting from a control
    // beneath it. One already inside is kept.
    if (GameObject* sel = es ? es->currentSelectedGameObject() : nullptr; sel && !Holds(gameObject(), sel))
        es->SetSelectedGameObject(nullptr);
}

void Selectable::OnMove(MoveDirection dir) {
    if (Selectable* next = FindSelectable(dir); next && next->isActiveAndEnabled()) next->Select();
}

// ---------------------------------------------------------------- Button

namespace {
// The last button whose click ran, and the frame it ran in (TookPressThisFrame); held by a
// reference that lapses with the button, so a later button in its place is never taken for it.
Ref<Button> gPressed;
uint64_t gPressedFrame = 0;
void NotePress(Button* b) {
    gPressed = Ref<Button>(b);
    gPressedFrame = Time::frameCount();
}
}  // namespace

bool TookPressThisFrame(const Button* button) {
    // The null check matters: a lapsed gPressed also reads as null and would otherwise match a
    // null button within the same frame.
    return button && gPressed.get() == button && gPressedFrame == Time::frameCount();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    // Noted before the listeners run, so one that asks TookPressThisFrame during the click gets
    // true.
    NotePress(this);
    onClick.Invoke();
}
void Button::OnSubmit(const BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    NotePress(this);
    onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle

void Toggle::Set(bool on, bool notify) {
    // Besides saving work, this ends the exchange with the group: a toggle already in the wanted
    // state does not notify again.
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The rule binds notifying calls; a silent one may leave the group with nothing on.
    if (!on && g && !g->allowSwitchOff && notify) {
        // The last toggle on in a group that needs one stays on.
        bool other = false;
        for (Toggle* t : g->toggles)
            if (t != this && t->IsAlive() && t->isOn_) other = true;
        if (!other) return;
    }
    // Has to be stored before the group is told: the others are then switched off, and their
    // search for another toggle that is on must find this one.
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
    // The others go off before this toggle's own listeners run, so those listeners see the group
    // already settled.
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}
void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }
void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group first also keeps a toggle from being listed twice when the same group
    // is set again.
    if (ToggleGroup* old = group_.get()) std::erase(old->toggles, this);
    group_ = Ref<ToggleGroup>(g);
    if (g) {
        g->toggles.push_back(this);
        // A toggle that joins while on becomes the group's choice and turns the others off.
        if (isOn_) g->NotifyToggleOn(this);
    }
}
void Toggle::OnDestroy() {
    // The group holds raw pointers, so the entry has to go before the toggle does.
    if (ToggleGroup* g = group_.get()) std::erase(g->toggles, this);
}
void Toggle::OnPointerClick(const PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}
void Toggle::OnSubmit(const BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // The loop runs over a copy because a listener may make a toggle join or leave the group. The
    // others are switched off with notification, even when the one turned on was set silently.
    for (Toggle* t : std::vector<Toggle*>(toggles))
        if (t != on && t->IsAlive() && t->isOn()) t->SetIsOn(false);
}
bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles)
        if (t->IsAlive() && t->isOn()) return true;
    return false;
}
void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifted for the length of the loop; otherwise the last toggle on would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles))
        if (t->IsAlive()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

// ---------------------------------------------------------------- Slider

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}
void Slider::SetValue(float v) {
    v = Clamp(v);
    // Compared after clamping, so pushing past an end already reached does not notify.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}
void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}
void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }
void Slider::OnMove(MoveDirection dir) {
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Without whole numbers a move covers a tenth of the range, so 5 on a slider from 0 to 50.
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    int sign = 0;
    if (horizontal && dir == MoveDirection::Right) sign = 1;
    if (horizontal && dir == MoveDirection::Left) sign = -1;
    if (!horizontal && dir == MoveDirection::Up) sign = 1;
    if (!horizontal && dir == MoveDirection::Down) sign = -1;
    // A move across the slider's axis, or on one that is not interactable, changes the selection
    // instead of the value.
    if (sign == 0 || !IsInteractable()) {
        Selectable::OnMove(dir);
        return;
    }
    SetValue(value_ + (reverse ? -sign : sign) * step);
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::SetValueWithoutNotify(float v) {
    v = Clamp01(v);
    // Snaps to evenly spaced stops including both ends: with 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25. The guard also avoids dividing by zero at one step.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    value_ = v;
}
void Scrollbar::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}
void Scrollbar::OnMove(MoveDirection dir) {
    // With steps, one move is exactly one stop; a smaller amount could be rounded back to where it
    // began.
    float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.1f;
    if (dir == MoveDirection::Up && IsInteractable()) SetValue(value_ + step);
    else if (dir == MoveDirection::Down && IsInteractable()) SetValue(value_ - step);
    else Selectable::OnMove(dir);
}

// ---------------------------------------------------------------- Dropdown

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty case is split off because the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}
void Dropdown::SetValue(int v) {
    int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}
void Dropdown::ClearOptions() {
    options.clear();
    // Reset before the refresh, which uses it as an index. Listeners are not told.
    value_ = 0;
    RefreshShownValue();
}
void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The value must be a valid index when options exist; code that shortens the list directly has
    // to set the value again before refreshing.
    captionText->text = options.empty() ? std::string() : options[static_cast<size_t>(value_)].text;
}
void Dropdown::OnPointerClick(const PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    expanded_ = !expanded_;
}
void Dropdown::OnSubmit(const BaseEventData&) {
    if (IsInteractable()) expanded_ = !expanded_;
}

// ---------------------------------------------------------------- InputField

void InputField::Apply(std::string t, bool notify) {
    // The text is UTF-8 and resize counts bytes, so the limit is first turned into a byte length;
    // a plain cut could split a character. A limit of zero or less means none.
    if (characterLimit > 0) t.resize(unicode::PrefixBytes(t, static_cast<size_t>(characterLimit)));
    // Done before the equality test, so typing "a" over a selected "a" still drops the selection
    // though the text stays the same.
    allSelected_ = false;
    caretClock_ = 0;  // the caret shows at once after a change
    if (t == text_) return;
    text_ = std::move(t);
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (notify) onValueChanged.Invoke(text_);
}
void InputField::SetText(const std::string& t) { Apply(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Apply(t, false); }
void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    Select();
}
void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns early and
    // onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}
void InputField::AppendText(const std::string& typed) {
    if (!focused_ || typed.empty()) return;
    std::string clean;
    clean.reserve(typed.size());
    for (size_t i = 0; i < typed.size();) {
        size_t at = i;
        char32_t cp = unicode::NextCodePoint(typed, i);
        // U+FFFD stands for a malformed sequence but can also be typed for real; comparing the
        // source bytes with its own encoding tells the two apart.
        bool wellFormed = cp != U'\uFFFD' || typed.compare(at, i - at, "\xEF\xBF\xBD") == 0;
        if (wellFormed) clean.append(typed, at, i - at);
    }
    // Input with nothing usable in it leaves the text and its selection alone.
    if (clean.empty()) return;
    // The joined text is normalized, not just the new piece, so a combining acute typed after "e"
    // merges with it into one character. The limit in Apply then sees the composed form.
    Apply(unicode::NormalizeNFC((allSelected_ ? std::string() : text_) + clean), true);
}
void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Removes a whole code point, which may be several bytes: "é" takes two.
    Apply(allSelected_ ? std::string() : text_.substr(0, text_.size() - unicode::LastCodePointBytes(text_)), true);
}
void InputField::SelectAll() { allSelected_ = !text_.empty(); }
void InputField::LateUpdate() {
    const bool showing = focused_ && IsInteractable();
    caretClock_ = showing ? caretClock_ + Time::unscaledDeltaTime() : 0;
    TextExtent extent;
    float left = 0, centreY = 0;
    if (textComponent && (caret || selectionHighlight)) {
        extent = textComponent->Measure(0);
        const Rect r = textComponent->rectTransform() ? textComponent->rectTransform()->rect() : Rect{};
        using A = Text::Alignment;
        const A a = textComponent->alignment;
        const bool centre = a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter;
        const bool right = a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight;
        // The text's left edge by alignment: in a rectangle from x = -100 with width 200, text 60
        // wide starts at -100 on the left, -30 centred and 40 on the right.
        left = right ? r.x + r.width - extent.width : centre ? r.x + (r.width - extent.width) / 2 : r.x;
        // Shifts from the text's own space into its parent's, which suits a caret and highlight
        // placed under that same parent.
        left += textComponent->transform().localPosition.x;
        centreY = textComponent->transform().localPosition.y + r.y + r.height / 2;
    }
    if (selectionHighlight) {
        const bool on = showing && allSelected_;
        selectionHighlight->SetEnabled(on);
        if (on)
            if (auto* rt = selectionHighlight->rectTransform()) {
                // The extra 12 leaves 6 on each side of the text, as the highlight is centred on
                // it; its height is kept.
                rt->sizeDelta = {extent.width + 12, rt->sizeDelta.y};
                rt->SetAnchoredPosition({left + extent.width / 2, centreY});
            }
    }
    if (caret) {
        // On for the first half of each beat; hidden while the whole text is selected.
        const bool on = showing && !allSelected_ &&
                        static_cast<int>(caretClock_ / kCaretBlinkSeconds) % 2 == 0;
        caret->SetEnabled(on);
        if (auto* rt = caret->rectTransform()) rt->SetAnchoredPosition({left + extent.width + 3, centreY});
    }
}
void InputField::SubmitText() {
    if (!focused_) return;
    // Copied because an onEndEdit listener may change the text, and onSubmit should report what
    // was submitted.
    std::string t = text_;
    DeactivateInputField();
    onSubmit.Invoke(t);
}
void InputField::OnPointerClick(const PointerEventData& e) {
    if (e.button == 0) ActivateInputField();
}
void InputField::OnSubmit(const BaseEventData&) {
    if (focused_) SubmitText();
    else ActivateInputField();
}
void InputField::OnDeselect(const BaseEventData& d) {
    // Losing the selection ends the edit, so onEndEdit comes without onSubmit. After SubmitText
    // the field is no longer focused and this call does nothing.
    DeactivateInputField();
    Selectable::OnDeselect(d);
}

}  // namespace engine::ui
