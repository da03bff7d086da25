// The title's option rows: left and right (and their repeats) press the row's minus and
// plus, A its own button.
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_OptionRowsLink.h"

void QL_RegisterOptionInputRows() {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    auto input = [] { return QL_ControllerInputManager::Instance(); };
    QL_InputRows::Pad("options", {S::OPTION_MAIN_MENU}, {P::Left, P::LeftHold}, [input] {
        if (auto* i = input()) i->OptionPlusMinusButtonHandler(false);
    });
    QL_InputRows::Pad("options", {S::OPTION_MAIN_MENU}, {P::Right, P::RightHold}, [input] {
        if (auto* i = input()) i->OptionPlusMinusButtonHandler(true);
    });
    QL_InputRows::Pad("options", {S::OPTION_MAIN_MENU}, {P::A}, [input] {
        if (auto* i = input()) i->OptionButtonPressHandler();
    });
}

namespace {
const QL_InputRowsRegistrar kRows([] { QL_RegisterOptionInputRows(); });
}  // namespace
