#include "game/core/input/QL_KeyboardHotkeyManager.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIInputProcessor.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"

void QL_KeyboardHotkeyManager::OnEnable() { keyboardPlayerActions = KeyboardPlayerActions::CreateWithDefaultBindings(); }

void QL_KeyboardHotkeyManager::OnDisable() { keyboardPlayerActions.reset(); }

void QL_KeyboardHotkeyManager::Start() { controllerInputManager = QL_ControllerInputManager::Instance(); }

namespace {

using engine::ui::MoveDirection;
using State = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;

struct Move {
    MoveDirection dir = MoveDirection::None;
    P row = P::Count;  // the pad's handler for the same push (first press or repeat)
};

// This frame's move key, first press or repeat; up wins, as on the pad.
Move MoveOf(KeyboardPlayerActions& a) {
    const struct {
        engine::PlayerAction& action;
        MoveDirection dir;
        P press, hold;
    } moves[] = {{a.Up, MoveDirection::Up, P::Up, P::UpHold},
                 {a.Down, MoveDirection::Down, P::Down, P::DownHold},
                 {a.Left, MoveDirection::Left, P::Left, P::LeftHold},
                 {a.Right, MoveDirection::Right, P::Right, P::RightHold}};
    for (const auto& m : moves) {
        if (m.action.WasPressed()) return {m.dir, m.press};
        if (m.action.WasRepeated()) return {m.dir, m.hold};
    }
    return {};
}

engine::GameObject* Selected() {
    auto* es = engine::ui::EventSystem::current();
    engine::GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
    return go && go->IsAlive() && go->activeInHierarchy() ? go : nullptr;
}

bool TypingInField() {
    engine::GameObject* go = Selected();
    auto* field = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
    return field && field->isFocused();
}

}  // namespace

// The arrows (and W, A, S, D) move the selection as the pad's stick does: the first press picks
// the state's element up through the pad's reselection table, later ones run the pad's direction
// rows (the screens' own cursors) and move the UI selection. While the keys steer, each screen
// reached is picked up as it arrives, as a pad finds it, so its entry shows marked at once.
void QL_KeyboardHotkeyManager::MoveSelection(QL_ControllerInputManager& input) {
    auto* processor = engine::ui::UIInputProcessor::current();
    const State state = input.currentState;
    if (input.keyboardNavigation) {
        // Their moves are taken here, so the UI's own arrows never double one.
        if (processor) processor->SkipMoveThisFrame();
        if (state != pickedUpState_) {
            pickedUpState_ = state;
            input.CheckPluggedInState();
        }
    }
    const Move move = MoveOf(*keyboardPlayerActions);
    if (move.dir == MoveDirection::None) return;
    // Name entry keeps its letters, W, A, S and D among them, and the arrows for the text.
    if (state == State::INPUT_NAME || TypingInField()) return;
    // A screen moved by the UI selection is picked up again when its selection went (a click).
    const bool ownCursor = QL_InputRows::HasPad(state, move.row);
    if (!input.keyboardNavigation || (!ownCursor && !Selected())) {
        if (!QL_InputRows::HasPluggedIn(state)) return;
        // The first press only picks the selection up; it does not move it as well.
        if (processor) processor->SkipMoveThisFrame();
        pickedUpState_ = state;
        if (input.keyboardNavigation) input.CheckPluggedInState();
        else input.StartKeyboardNavigation();
        return;
    }
    QL_InputRows::RunPad(state, move.row);
    if (QL_InputRows::OwnsCursor(state)) return;
    if (auto* es = engine::ui::EventSystem::current()) es->Move(move.dir);
}

// The hotkey rows belong to the screens (QL_InputRows); each step reads the state as it runs, and
// Return, bound to both Submit and Confirm, runs both steps.
void QL_KeyboardHotkeyManager::HandlerKeyboard() {
    if (!keyboardPlayerActions) return;
    QL_ControllerInputManager* input = controllerInputManager.get();
    if (!input) input = QL_ControllerInputManager::Instance();
    if (!input) return;
    using K = QL_InputRows::Hotkey;
    auto& a = *keyboardPlayerActions;
    auto run = [input](K key) { return QL_InputRows::RunKeyboard(input->currentState, key); };
    MoveSelection(*input);
    if (a.RBButton.IsPressed()) run(K::RotateCupRight);
    if (a.LBButton.IsPressed()) run(K::RotateCupLeft);
    // Escape and Return pressed in one frame are taken in the order they came: Return first
    // answers the question or presses the entry before Escape goes back from what it left.
    const int returnOrder = std::max(a.Submit.PressOrder(), a.Confirm.PressOrder());
    const bool escapeAfterReturn = returnOrder && a.Escape.PressOrder() > returnOrder;
    if (a.Escape.WasPressed() && !escapeAfterReturn) run(K::Escape);
    // While the keys steer, Return or Space presses the marked entry as the pad's A does, where
    // the state has no Return of its own; that press then answers nothing else.
    bool pressed = false;
    if (a.Submit.WasPressed() && !run(K::Submit) && input->keyboardNavigation &&
        !QL_InputRows::HasKeyboard(input->currentState, K::Confirm))
        pressed = QL_InputRows::RunPad(input->currentState, P::A);
    // Return answers the pop-ups and the name entry once: the marked button is not pressed too
    // (Space presses the marked one).
    if (a.Confirm.WasPressed() && !pressed && run(K::Confirm))
        if (auto* processor = engine::ui::UIInputProcessor::current()) processor->SkipSubmitThisFrame();
    if (escapeAfterReturn) run(K::Escape);
    if (a.SmartPhoneToggle.WasPressed()) run(K::SmartPhoneToggle);
}
