// The pop-ups' input rows: B and Escape answer no, Return answers yes, and the pad's return
// reselects the last answer.
#include "game/core/input/QL_InputRows.h"
#include "game/core/ui/QL_PopUpManager.h"

namespace {

// The manager is looked up when the input fires, not when the row is registered, so the rows can
// exist before any manager does. A press with no instance does nothing.
template <class F>
QL_InputRows::Action OnPopUps(F f) {
    return [f] {
        if (QL_PopUpManager* m = QL_PopUpManager::Instance()) f(*m);
    };
}

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    using M = QL_PopUpManager;
    const char* owner = "popUp";
    // B presses the no button through its onClick, the same way a click does, so the view's own
    // check that its question is still asked applies here too.
    QL_InputRows::Pad(owner, {S::POP_UP_CONFIRMATION}, {P::B}, OnPopUps([](M& m) { m.InvokeNoButtonPopUpConfirmation(); }));
    QL_InputRows::Pad(owner, {S::POP_UP_LOAD}, {P::B}, OnPopUps([](M& m) { m.InvokeNoButtonPopUpLoad(); }));
    QL_InputRows::Keyboard(owner, {S::POP_UP_CONFIRMATION}, {K::Escape},
                           OnPopUps([](M& m) { m.InvokeNoButtonPopUpConfirmation(); }));
    QL_InputRows::Keyboard(owner, {S::POP_UP_LOAD}, {K::Escape}, OnPopUps([](M& m) { m.InvokeNoButtonPopUpLoad(); }));
    QL_InputRows::Keyboard(owner, {S::POP_UP_CONFIRMATION}, {K::Confirm},
                           OnPopUps([](M& m) { m.InvokeYesButtonPopUpConfirmation(); }));
    QL_InputRows::Keyboard(owner, {S::POP_UP_LOAD}, {K::Confirm}, OnPopUps([](M& m) { m.InvokeYesButtonPopUpLoad(); }));
    // The pause menu state shares this row with the confirmation state. The manager's SelectIn
    // ignores the call unless QL_PadActive() holds, and the button it selects is the one recorded
    // in lastConfirmationButtonSelected.
    QL_InputRows::PluggedIn(owner, {S::ENDLESS_PAUSE_MENU, S::POP_UP_CONFIRMATION},
                            OnPopUps([](M& m) { m.LastSelectButtonPopUpConfirmation(); }));
    QL_InputRows::PluggedIn(owner, {S::POP_UP_LOAD}, OnPopUps([](M& m) { m.LastSelectButtonPopUpLoad(); }));
});

}  // namespace
