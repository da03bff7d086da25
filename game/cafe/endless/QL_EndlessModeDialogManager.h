#pragma once
// The barista's monologue of the endless mode: the opening lines before a next level and the
// closing lines at time-up, said one after the other in the scene's say dialog.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class QL_EndlessModeDialogManager : public engine::Behaviour {
public:
    int currentIndex = 0;
    std::vector<std::string> openingDialog, closingDialog;
    int openigDialogueLength = 0, closingDialogueLength = 0;
    engine::Color bartistaNameColor{152 / 255.0f, 117 / 255.0f, 81 / 255.0f, 1};

    void Init();
    // Says the next line; true once the list is done (the finishing action has run).
    bool ShowDialogueOpening(std::function<void()> onFinish) { return Show(openingDialog, std::move(onFinish)); }
    bool ShowDialogueClosing(std::function<void()> onFinish) { return Show(closingDialog, std::move(onFinish)); }

private:
    bool Show(const std::vector<std::string>& list, std::function<void()> onFinish);
};
