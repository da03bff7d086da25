#include "game/core/ui/QL_CanvasUIManager.h"

#include "engine/tween/Tweening.h"

void QL_CanvasUIManager::FadeGroup(engine::ui::CanvasGroup* group, bool setactive) {
    if (!group) return;
    group->interactable = setactive;
    // A quick show after a hide must not race the hide's fade.
    engine::tween::TweenManager::KillTarget(group);
    engine::tween::DOFade(group, setactive ? 1.0f : 0.0f, FADE_TIME);
}

void QL_CanvasUIManager::SetActiveAnotherCanvasLatteArtMode(bool setactive) {
    if (inGameBackground) inGameBackground->SetActive(setactive);
    for (engine::ui::Canvas* c : {canvasIngame, canvasUI, canvasUIGamePause})
        if (c) c->SetEnabled(setactive);
}

void QL_CanvasUIManager::SetActiveAnotherCanvasGlassBrewMode(bool setactive) {
    if (inGameBackground) inGameBackground->SetActive(setactive);
}

void QL_CanvasUIManager::SetActiveIngameButtonBrewMode(bool setactive) {
    SetActiveFastFowardButton(setactive);
    SetActiveAutoDialogueButton(setactive);
}

void QL_CanvasUIManager::SetActiveFastFowardButton(bool setactive) { FadeGroup(fastFowardButton, setactive); }
void QL_CanvasUIManager::SetActiveAutoDialogueButton(bool setactive) { FadeGroup(autoDialogueButton, setactive); }

void QL_CanvasUIManager::SetActiveIngameButtonUIGlassMode(bool setactive) {
    ingameButtonInteractable = setactive;
    FadeGroup(ingameButtonUI, setactive);
}
