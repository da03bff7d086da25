#pragma once
// Turns device input into UI events once a frame, beside the event system:
// - the mouse (Input::mousePosition, buttons, wheel) drives a Pointer over the raycast targets,
//   unless the cursor is locked (pad play hides and locks it);
// - the UI action set (engine::UIInputModule: arrows, Return or Space, Escape, the pad's stick,
//   d-pad, A and B) gives the event system Move (first press and repeats), Submit and Cancel; a
//   move with nothing selected selects the event system's first selected object;
// - while the selected object is a focused InputField, typed text (Input::inputString) and
//   Backspace edit it, Return submits it, and the arrows and Space stay with the text;
// - a screen may name a field that takes whatever is typed on it (typingField): typing while the
//   selection is elsewhere gives that field the keyboard back, with the typing.
// A scene that shares the UI actions with the game hands them over once it is built (the input
// singleton keeps a reference: `inputManager->inputModule = &processor->actions();`). Screens
// whose pad buttons are dispatched by input state and not by selection turn navigationEnabled off.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/UIInputModule.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

class InputField;

class UIInputProcessor : public Behaviour {
public:
    bool pointerEnabled = true;
    bool navigationEnabled = true;
    // Asked each frame: while it says so, the keys and the pad neither move the selection nor
    // submit or cancel it (a game holding its screens still between two of them); the pointer
    // and text entry go on.
    std::function<bool()> navigationHeld;
    // Asked each frame likewise: while it says so, a pointer press reaches nothing and a release
    // clicks nothing (a press begun before lets go without its click); the pointer still moves
    // and scrolls.
    std::function<bool()> pointerPressHeld;
    // Asked when text or Backspace is typed while no focused field is selected: the field that
    // takes typing on the screen shown (none elsewhere). It takes the keyboard back with that
    // typing, wherever the cursor was; Space or Return that press the marked button stay its press.
    std::function<InputField*()> typingField;

    // The actions read: its own set with the default bindings unless another is given.
    UIInputModule& actions();
    void SetActions(UIInputModule* actions);
    Pointer& pointer() { return pointer_; }

    // One frame of UI input; Update calls it.
    void Process();
    // A game that took this frame's move or submit press itself (a key that only picked the
    // selection up, a key with an action of its own) keeps the navigation off it; each holds for
    // the frame it is called in.
    void SkipMoveThisFrame();
    void SkipSubmitThisFrame();
    // The processor beside the current event system, else none.
    static UIInputProcessor* current();

    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer();
    void ProcessNavigation();
    bool ProcessTextEntry();
    InputField* FieldTakingTyping();
    std::unique_ptr<UIInputModule> own_;
    UIInputModule* actions_ = nullptr;
    Pointer pointer_;
    uint64_t skipMoveFrame_ = UINT64_MAX;
    uint64_t skipSubmitFrame_ = UINT64_MAX;
};

}  // namespace engine::ui
