// Endless mode's own rows: Select at the station or the glass opens the end-run confirmation,
// and switching to the pad focuses the mode selection or the result screen.
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_InputScenes.h"

namespace {

QL_EndlessModeManager* Endless() {
    return QL_InEndlessScene() ? QL_EndlessModeManager::Instance() : nullptr;
}

QL_EndlessModeUIManager* EndlessUI() {
    QL_EndlessModeManager* m = Endless();
    return m ? m->endlessModeUIManager : nullptr;
}

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    const char* owner = "endlessMode";
    QL_InputRows::Pad(owner, {S::BREWING, S::VIEWING_GLASS}, {QL_InputRows::PadButton::Select}, [] {
        if (QL_EndlessModeManager* m = Endless()) m->OpenEndRunOptions();
    });
    QL_InputRows::PluggedIn(owner, {S::ENDLESS_START_MENU}, [] {
        if (QL_EndlessModeUIManager* ui = EndlessUI()) ui->SelectFreeModeButton();
    });
    QL_InputRows::PluggedIn(owner, {S::ENDLESS_RESULT}, [] {
        if (QL_EndlessModeUIManager* ui = EndlessUI()) ui->SelectBackToSelectModeButton();
    });
});

}  // namespace
