#pragma once
// The ending cutscene scene: unlocks the concept art, shows every arc's ending in turn, then the
// credits roll and the closing card, and returns to the story scene for the after-credits
// block. After the arc endings two keys within two seconds skip straight there.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/core/registry/QL_BaseUpdateManager.h"
#include "game/core/ui/QL_BlinkingText.h"

class QL_EndingCutsceneItem;
class QL_CreditPanelUI;

class QL_EndingCutSceneManager : public QL_BaseUpdateManager<QL_EndingCutSceneManager> {
public:
    std::vector<std::shared_ptr<QL_EndingCutsceneScriptableObject>> scriptableStoryArcData;
    std::shared_ptr<QL_GalleryLibrarySO> conceptArtUnlockData;
    QL_EndingCutsceneItem* endingCutsceneItem = nullptr;
    QL_CreditPanelUI* creditPanelUI = nullptr;
    engine::AudioClipPtr bgm;
    bool inputFlag = false;
    int inputCounter = 0;
    QL_PressAnyToSkipBlinkTextUI* pressAnyToSkipText = nullptr;
    bool pressAnyToSkipShow = false;
    float repeatInputTime = 2;
    float repeatInputTimeCounter = 0;

    QL_EndingCutSceneManager() { singeltonDestroyOnLoad = true; }
    void Awake() override;
    void Update() override;

    void Init();
    void OnComplete();
    void SkipUpdate(float elapsedTime);

    int sceneChanges() const { return sceneChanges_; }

private:
    engine::Routine DoOpening();
    engine::Routine DoClosing();
    void ChangeToInGame();
    void ShowSkipPrompt(bool shown);
    int sceneChanges_ = 0;
};
