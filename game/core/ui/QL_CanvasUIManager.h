#pragma once
// Shows and hides the in-game canvases and button groups around brewing and latte art.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_CanvasUIManager : public QL_GenericSingelton<QL_CanvasUIManager> {
public:
    static constexpr float FADE_TIME = 0.3f;

    engine::ui::Canvas* canvasIngame = nullptr;
    engine::ui::Canvas* canvasUI = nullptr;
    engine::ui::Canvas* canvasUIGamePause = nullptr;
    engine::ui::Canvas* latteArtCanvas = nullptr;
    engine::GameObject* inGameBackground = nullptr;
    engine::ui::CanvasGroup* ingameButtonUI = nullptr;
    engine::ui::CanvasGroup* fastFowardButton = nullptr;    // may be absent
    engine::ui::CanvasGroup* autoDialogueButton = nullptr;  // may be absent
    bool ingameButtonInteractable = true;

    void SetActiveAnotherCanvasLatteArtMode(bool setactive);
    void SetActiveAnotherCanvasGlassBrewMode(bool setactive);
    void SetActiveIngameButtonBrewMode(bool setactive);
    void SetActiveFastFowardButton(bool setactive);
    void SetActiveAutoDialogueButton(bool setactive);
    void SetActiveIngameButtonUIGlassMode(bool setactive);

private:
    static void FadeGroup(engine::ui::CanvasGroup* group, bool setactive);
};
