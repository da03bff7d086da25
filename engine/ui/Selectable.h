#pragma once
// Widgets the player can point at, select with a pad and press.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable;

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;
    Navigation navigation;

    void SetInteractable(bool on);
    // Interactable itself and through every canvas group above it.
    bool IsInteractable() const;
    // Makes this the selected object of the event system (nothing when there is none).
    void Select();
    bool IsHighlighted() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const;
    SelectionState currentSelectionState() const;

    Selectable* FindSelectableOnUp() const { return FindSelectable(MoveDirection::Up); }
    Selectable* FindSelectableOnDown() const { return FindSelectable(MoveDirection::Down); }
    Selectable* FindSelectableOnLeft() const { return FindSelectable(MoveDirection::Left); }
    Selectable* FindSelectableOnRight() const { return FindSelectable(MoveDirection::Right); }
    Selectable* FindSelectable(MoveDirection dir) const;

    static const std::vector<Selectable*>& allSelectables();

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnSelect(const BaseEventData&) override;
    void OnDeselect(const BaseEventData&) override;
    void OnMove(MoveDirection dir) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyTint();
    bool hovered_ = false, pressed_ = false, selectedFlag_ = false;
};

// Marks a screen laid over others: the automatic moves from a selectable on it (the pad's, the
// arrows') find only the selectables on it, never those hidden beneath, and showing it takes the
// selection off a button it hides (a click had picked it), so no submit presses that button
// unseen. The nearest marked parent is the selectable's screen.
class NavigationScope : public Behaviour {
public:
    // The nearest enabled scope at or above `go`, else none.
    static const GameObject* Of(const GameObject* go);
    void OnEnable() override;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit(const BaseEventData&) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Graphic* graphic = nullptr;  // the check mark, shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);
    ToggleGroup* group() const { return group_.get(); }

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit(const BaseEventData&) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;  // registered by Toggle::SetGroup
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
};

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    void OnMove(MoveDirection dir) override;

private:
    float Clamp(float v) const;
    float value_ = 0;
};

class Scrollbar : public Selectable {
public:
    float size = 0.2f;
    int numberOfSteps = 0;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void OnMove(MoveDirection dir) override;

private:
    float value_ = 0;
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    std::vector<OptionData> options;
    Text* captionText = nullptr;
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();
    bool IsExpanded() const { return expanded_; }
    void Show() { expanded_ = true; }
    void Hide() { expanded_ = false; }

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit(const BaseEventData&) override;

private:
    int value_ = 0;
    bool expanded_ = false;
};

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // In characters (code points), never bytes; a cut never splits a character. 0: no limit.
    int characterLimit = 0;
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    // Optional pictures: the caret after the text, blinking while the field takes keys, and the
    // highlight behind a text that is selected whole (the next key replaces it).
    Graphic* caret = nullptr;
    Graphic* selectionHighlight = nullptr;
    static constexpr float kCaretBlinkSeconds = 0.53f;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    void ActivateInputField();
    void DeactivateInputField();
    bool isFocused() const { return focused_; }
    // Typed UTF-8, while focused (the UI input processor feeds the window's text events). The
    // result is composed (NFC) so "e" and a combining accent count as one character; ill-formed
    // bytes are dropped; what the limit has no room for is dropped.
    void AppendText(const std::string& typed);
    // Deletes the last character (a whole code point); with the text selected whole, all of it.
    void Backspace();
    void SubmitText();
    // Selects the whole text: the next typed text replaces it. Any change of the text ends it.
    void SelectAll();
    bool allSelected() const { return allSelected_; }
    // Keeps the caret and the highlight in step with the text and the focus.
    void LateUpdate() override;

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit(const BaseEventData&) override;
    void OnDeselect(const BaseEventData&) override;

private:
    void Apply(std::string t, bool notify);
    std::string text_;
    bool focused_ = false;
    bool allSelected_ = false;
    float caretClock_ = 0;
};

}  // namespace engine::ui
