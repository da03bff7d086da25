// The brewing station's and the glass view's own input rows, in the story and the endless scene
// (the phone and the pause menu register theirs for the station).
#include "engine/ui/Selectable.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_InputScenes.h"

namespace {

// The scene's station: the endless-mode controller's in "EndlessModeScene", the story
// controller's elsewhere.
QL_DrinkManager* Station() {
    QL_BrewingStationLink* link = QL_BrewingStationLink::current;
    if (!link) return nullptr;
    bool ours = QL_InEndlessScene() ? link->HasEndlessModeManager() : link->HasGameManager();
    return ours ? link->StationDrinkManager() : nullptr;
}

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    const char* owner = "brewingStation";
    QL_InputRows::Pad(owner, {S::BREWING}, {P::B}, [] {
        if (QL_DrinkManager* d = Station()) QL_InputRows::Click(d->resetBrewingButton);
    });
    // Endless mode has no chat log.
    QL_InputRows::Pad(owner, {S::BREWING}, {P::Y}, [] {
        if (QL_InEndlessScene()) return;
        if (QL_BrewingStationLink::startOpenChatLog) QL_BrewingStationLink::startOpenChatLog();
    });
    QL_InputRows::PluggedIn(owner, {S::VIEWING_GLASS}, [] {
        QL_DrinkManager* d = Station();
        if (d && d->serveGlassButton) d->serveGlassButton->Select();
    });
});

}  // namespace
