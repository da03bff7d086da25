/*
 * Turns each frame's device input into UI events. Process handles the pointer first, then offers
 * the keys to a text field, and runs pad and arrow navigation only when no field took them, so
 * typing never moves the selection. Submit, cancel and the moves are read from the module that
 * actions() returns, and their results go to the current event system.
 */
#include "engine/ui/UIInputProcessor.h"

#include "engine/input/Cursor.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A module given through SetActions wins; otherwise one is created on first use and owned here.
UIInputModule& UIInputProcessor::actions() {
    if (actions_) return *actions_;
    if (!own_) own_ = std::make_unique<UIInputModule>();
    return *own_;
}

// Giving a module destroys the owned one, so references from an earlier actions() call must not be
// kept. Null brings the owned one back on the next call.
void UIInputProcessor::SetActions(UIInputModule* a) {
    actions_ = a;
    if (a) own_.reset();
}

void UIInputProcessor::OnEnable() {
    // The devices must update every frame for the UI to hear them.
    Input::InstallFrameHook();
    actions();
}

void UIInputProcessor::OnDisable() {
    pointer_.Reset();
    own_.reset();
}

// Found only when it sits on the same object as the current event system.
UIInputProcessor* UIInputProcessor::current() {
    EventSystem* es = EventSystem::current();
    return es ? es->gameObject()->GetComponent<UIInputProcessor>() : nullptr;
}

// Stamping the frame number makes the skip expire by itself next frame. It must be called before
// ProcessNavigation runs to affect this frame.
void UIInputProcessor::SkipMoveThisFrame() { skipMoveFrame_ = Time::frameCount(); }
void UIInputProcessor::SkipSubmitThisFrame() { skipSubmitFrame_ = Time::frameCount(); }

void UIInputProcessor::Process() {
    if (pointerEnabled) ProcessPointer();
    if (!ProcessTextEntry() && navigationEnabled && !(navigationHeld && navigationHeld())) ProcessNavigation();
}

void UIInputProcessor::ProcessPointer() {
    if (Cursor::lockState() == CursorLockMode::Locked) {
        if (pointer_.hovered()) pointer_.Reset();
        return;
    }
    // Moving comes first so that presses and releases land at this frame's position.
    pointer_.MoveTo(Input::mousePosition());
    const bool held = pointerPressHeld && pointerPressHeld();
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButtonDown(b) && !held) pointer_.Down(b);
    // Releases are delivered even while presses are held back, so a press begun earlier still
    // ends. Running after the presses, they also complete a click made within one frame.
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButtonUp(b)) pointer_.Up(b, !held);
    if (float wheel = Input::mouseScrollDelta(); wheel != 0) pointer_.Scroll({0, wheel});
}

bool UIInputProcessor::ProcessTextEntry() {
    EventSystem* es = EventSystem::current();
    if (!es) return false;
    GameObject* selected = es->currentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) field = FieldTakingTyping();
    if (!field) return false;
    // Text goes in before the submit check below, so characters typed in the same frame are part
    // of what is submitted.
    if (!Input::inputString().empty()) field->AppendText(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace)) field->Backspace();
    // Return and the pad's submit finish the entry; Space is a typed character, not a submit.
    UIInputModule& a = actions();
    if (a.SubmitAction().WasPressed() && !Input::GetKeyDown(Key::Space)) field->SubmitText();
    else if (a.CancelAction().WasPressed()) es->Cancel();
    return true;
}

InputField* UIInputProcessor::FieldTakingTyping() {
    if (!typingField) return nullptr;
    const bool typed = !Input::inputString().empty() || Input::GetKeyDown(Key::Backspace);
    if (!typed || actions().SubmitAction().WasPressed()) return nullptr;
    InputField* field = typingField();
    if (!field) return nullptr;
    // Focusing now lets ProcessTextEntry append this frame's text, so the keystroke that woke the
    // field is not lost.
    field->ActivateInputField();
    return field->isFocused() ? field : nullptr;
}

void UIInputProcessor::ProcessNavigation() {
    EventSystem* es = EventSystem::current();
    if (!es) return;
    UIInputModule& a = actions();
    auto fired = [](PlayerAction& p) { return p.WasPressed() || p.WasRepeated(); };
    MoveDirection dir = MoveDirection::None;
    if (fired(a.MoveUp())) dir = MoveDirection::Up;
    else if (fired(a.MoveDown())) dir = MoveDirection::Down;
    else if (fired(a.MoveLeft())) dir = MoveDirection::Left;
    else if (fired(a.MoveRight())) dir = MoveDirection::Right;
    if (skipMoveFrame_ == Time::frameCount()) dir = MoveDirection::None;
    if (dir != MoveDirection::None) {
        // With nothing selected, the first move only picks the starting object; the next one moves
        // from it.
        GameObject* first = es->firstSelectedGameObject;
        if (!es->currentSelectedGameObject() && first && first->IsAlive() && first->activeInHierarchy())
            es->SetSelectedGameObject(first);
        else
            es->Move(dir);
    }
    // Submit follows the move, so when both arrive in one frame it acts on the new selection.
    if (a.SubmitAction().WasPressed() && skipSubmitFrame_ != Time::frameCount()) es->Submit();
    if (a.CancelAction().WasPressed()) es->Cancel();
}

}  // namespace engine::ui
