#pragma once
// The in-play status panel of the challenge: the timer, the order counters and the time-added notice.
#include "engine/core/Engine.h"

class QL_EndlessModeStatusPanel : public engine::Behaviour {
public:
    engine::GameObject* timerPanel = nullptr;
    engine::GameObject* statusOrderPanel = nullptr;
    engine::GameObject* timeAddedNotificationPanel = nullptr;

    void ShowObjects() { SetAll(true); }
    void HideObjects() { SetAll(false); }
    void SetActiveUI(bool active) {
        if (gameObject()) gameObject()->SetActive(active);
    }

private:
    void SetAll(bool on) {
        SetActiveUI(on);
        for (auto* go : {timerPanel, statusOrderPanel, timeAddedNotificationPanel})
            if (go) go->SetActive(on);
    }
};
