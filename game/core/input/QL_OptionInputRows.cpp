// Option rows through QL_OptionRowsLink: left and right (and their repeats) press the row's
// minus and plus, A its own button. The title registers its own rows for these cells, so these
// are registered only where a screen installs the link and asks for them.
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
