// The brewing station's and the glass view's input rows, in the story and the endless scene.
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/cafe/brewing/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_SceneInputLink.h"
#include "game/story/QL_ChatLogManager.h"

namespace {

using Link = QL_SceneInputLink;

// The scene's station: the endless-mode controller's in "EndlessModeScene", the story
// controller's elsewhere.
QL_DrinkManager* Station() {
    QL_BrewingStationLink* link = QL_BrewingStationLink::current;
    if (!link) return nullptr;
    bool ours = Link::InEndlessScene() ? link->HasEndlessModeManager() : link->HasGameManager();
    return ours ? link->StationDrinkManager() : nullptr;
}

template <class F>
void Pad(F f) {
    if (Link* l = Link::ForPad()) f(*l);
}

template <class F>
void Keys(F f) {
    if (Link* l = Link::ForKeyboard()) f(*l);
}

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    const char* owner = "brewing";
    QL_InputRows::Pad(owner, {S::BREWING}, {P::B}, [] {
        if (QL_DrinkManager* d = Station()) QL_InputRows::Click(d->resetBrewingButton);
    });
    QL_InputRows::Pad(owner, {S::BREWING}, {P::X}, [] { Pad([](Link& l) { l.OpenSmartPhone(); }); });
    // Endless mode has no chat log.
    QL_InputRows::Pad(owner, {S::BREWING}, {P::Y}, [] {
        if (Link::InEndlessScene()) return;
        if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>()) log->StartOpenChatLog();
    });
    QL_InputRows::Pad(owner, {S::BREWING}, {P::LeftBumper, P::RightBumper},
                      [] { Pad([](Link& l) { l.HandleShoulderButtonToSmartphone(); }); });
    QL_InputRows::Pad(owner, {S::BREWING}, {P::Pause}, [] { Pad([](Link& l) { l.PauseGame(); }); });
    QL_InputRows::Keyboard(owner, {S::BREWING}, {K::Escape}, [] { Keys([](Link& l) { l.PauseGame(); }); });
    QL_InputRows::Keyboard(owner, {S::BREWING}, {K::SmartPhoneToggle}, [] { Keys([](Link& l) { l.OpenSmartPhone(); }); });

    QL_InputRows::PluggedIn(owner, {S::BREWING}, [] {
        Pad([](Link& l) { l.SetSwitchCursorBrew(); });
        if (QL_DrinkManager* d = Station()) d->SelectAnyInteractableIngredient();
    });
    QL_InputRows::PluggedIn(owner, {S::VIEWING_GLASS}, [] {
        QL_DrinkManager* d = Station();
        if (d && d->serveGlassButton) d->serveGlassButton->Select();
    });
    QL_InputRows::Removed(owner, {S::BREWING}, [] {
        engine::ui::ClearSelection();
        Pad([](Link& l) { l.CloseAllCursorSwitch(); });
    });
});

}  // namespace
