#pragma once
// The phone's music apps, as far as the rest of the game calls them. The general app does
// nothing with pad input (the demo variant); the full app has the playlist, shuffle and the
// under-maintenance overlay shown while the story plays its own music.
#include "engine/core/Engine.h"

class QL_MusicAppGeneral : public engine::Behaviour {
public:
    virtual void ButtonInput(bool isUp) { (void)isUp; }
    virtual void PreviousButtonClick() {}
    virtual void NextButtonClick() {}
    virtual void PlayPauseCurrentSong() {}
};

class QL_MusicApp : public QL_MusicAppGeneral {
public:
    engine::Ref<engine::GameObject> maintenancePanel;  // none: the app has no overlay

    void SetAppMaintenance(bool active);
    bool IsUnderMaintenance() const;
};
