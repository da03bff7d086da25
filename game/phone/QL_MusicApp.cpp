#include "game/phone/QL_MusicApp.h"

void QL_MusicApp::SetAppMaintenance(bool active) {
    if (maintenancePanel) maintenancePanel->SetActive(active);
}

bool QL_MusicApp::IsUnderMaintenance() const { return maintenancePanel && maintenancePanel->activeSelf(); }
