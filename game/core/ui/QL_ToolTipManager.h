/*
 * Keeps a single tooltip object together with the handle of the routine bringing it up, so that a
 * new show or a hide can cancel the one before.
 */
#pragma once
// The tooltip over ingredient buttons: shown after half a second, faded in, reused.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_ToolTipManager : public QL_GenericSingelton<QL_ToolTipManager> {
public:
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr float FADE_TIME = 0.5f;

    engine::Prefab toolTipPrefab;
    engine::GameObject* ingredientsPanelTransform = nullptr;
    // Null until the first show builds it from toolTipPrefab; later shows move and relabel it.
    engine::GameObject* toolTip = nullptr;
    engine::RoutineHandle toolTipCorutine;

    void ShowToolTip(const std::string& label, engine::GameObject* pos);
    void HideToolTip();

private:
    engine::Routine DoShowToolTip(float delay, std::string label, engine::GameObject* pos);
    engine::ui::CanvasGroup* Fade() const;
};
