// The first-run language menu: switching to the pad focuses a flag.
#include "game/core/input/QL_InputRows.h"
#include "game/frontend/options/QL_InitLanguageSettingMenu.h"

namespace {

const QL_InputRowsRegistrar kRows([] {
    QL_InputRows::PluggedIn("initLanguageMenu", {QL_ControllerInputManager::State::INIT_SCREEN}, [] {
        if (auto* menu = engine::FindFirstObjectByType<QL_InitLanguageSettingMenu>()) menu->SelectAnyFlag();
    });
});

}  // namespace
