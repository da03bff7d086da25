#pragma once
// The endless-mode scene: its controller with the endless brewing station and its generator,
// the phone, the cut-in overlay, the say dialog of the monologue, the mode selection, the in-play status
// panel, the end-run button and its confirmation pop-up, the result panel and the black panel.
namespace engine::narrative {
class SayDialog;
}
class QL_EndlessModeDialogManager;
class QL_EndlessModeDrinkManager;
class QL_EndlessModeManager;
class QL_EndlessModeRequestDrinkManager;
class QL_EndlessModeUIManager;
class QL_PopUpManager;
class QL_SmartPhoneManager;
class LatteArtManager;
class PortraitSpineController;

namespace scenes {
struct EndlessModeScene {
    QL_EndlessModeManager* game = nullptr;
    QL_EndlessModeDrinkManager* station = nullptr;
    QL_EndlessModeRequestDrinkManager* generator = nullptr;
    QL_EndlessModeUIManager* ui = nullptr;
    QL_EndlessModeDialogManager* dialog = nullptr;
    QL_PopUpManager* popUps = nullptr;
    QL_SmartPhoneManager* phone = nullptr;
    LatteArtManager* latteArt = nullptr;
    engine::narrative::SayDialog* sayDialog = nullptr;
    PortraitSpineController* stage = nullptr;
};
// The free-brew customer is the first cast member; the others are the challenge's candidates.
EndlessModeScene BuildEndlessModeScene();
}  // namespace scenes
