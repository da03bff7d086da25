/*
 * Drives the ending scene from opening to scene change. DoOpening hands the arcs to the cutscene
 * item, whose callback OnComplete starts DoClosing for the credits. UpdateFunctionManager holds
 * whichever input handler fits the current phase, and inputFlag marks that the two-key skip is in
 * force. Both the end of the credits and a skip finish in ChangeToInGame.
 */
#include "game/story/ending/QL_EndingCutSceneManager.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/ending/QL_CreditPanelUI.h"
#include "game/story/ending/QL_EndingCutsceneItem.h"

namespace tw = engine::tween;

void QL_EndingCutSceneManager::Awake() {
    if (!QL_Static::CheckInitialized()) return;
    QL_BaseUpdateManager<QL_EndingCutSceneManager>::Awake();
    // The base Awake may leave this object dead, and then neither music nor opening may start.
    if (!IsAlive()) return;
    if (auto* audio = QL_AudioManager::Instance(); audio && bgm) audio->PlayMenuBgm({bgm}, 0.3f);
    Init();
}

void QL_EndingCutSceneManager::Init() {
    repeatInputTimeCounter = 0;
    ShowSkipPrompt(false);
    if (endingCutsceneItem) endingCutsceneItem->gameObject()->SetActive(false);
    if (creditPanelUI && creditPanelUI->closingCreditCanvasGroup)
        creditPanelUI->closingCreditCanvasGroup->gameObject()->SetActive(false);
    // Unlocked before the cutscene starts, so skipping the rest cannot lose the gallery items.
    if (conceptArtUnlockData && conceptArtUnlockData->galleryDataList)
        for (const auto& item : *conceptArtUnlockData->galleryDataList)
            if (item) QL_Static::UnlockGallery(item->galleryItemKey);
    StartCoroutine(DoOpening());
}

engine::Routine QL_EndingCutSceneManager::DoOpening() {
    co_await engine::WaitForSeconds{1.2f};
    // Without a cutscene item the scene goes straight to the credits.
    if (!endingCutsceneItem) {
        OnComplete();
        co_return;
    }
    endingCutsceneItem->gameObject()->SetActive(true);
    if (endingCutsceneItem->canvasGroup) endingCutsceneItem->canvasGroup->alpha = 1;
    // With an empty arc list InitContent calls OnComplete before it returns. inputFlag is then
    // already true, and the test below keeps the credits' skip handler from being overwritten.
    endingCutsceneItem->InitContent(scriptableStoryArcData, [this] { OnComplete(); });
    // The panel's own skip runs only while the arcs are shown: OnComplete swaps it out.
    if (!inputFlag) UpdateFunctionManager = [item = endingCutsceneItem](float dt) { item->UpdateFunction(dt); };
}

void QL_EndingCutSceneManager::Update() {
    // Empty until DoOpening has waited its 1.2 seconds, so early input does nothing.
    if (UpdateFunctionManager) UpdateFunctionManager(engine::Time::deltaTime());
}

void QL_EndingCutSceneManager::OnComplete() {
    UpdateFunctionManager = [this](float dt) { SkipUpdate(dt); };
    inputFlag = true;
    StartCoroutine(DoClosing());
}

engine::Routine QL_EndingCutSceneManager::DoClosing() {
    if (endingCutsceneItem) {
        if (endingCutsceneItem->canvasGroup)
            co_await tw::DOFade(endingCutsceneItem->canvasGroup, 0, 0.9f).WaitForCompletion();
        endingCutsceneItem->gameObject()->SetActive(false);
    }
    if (creditPanelUI) co_await creditPanelUI->DoCredit();
    ChangeToInGame();
}

// The flag is set even when there is no text object, so SkipUpdate does not ask again every frame.
void QL_EndingCutSceneManager::ShowSkipPrompt(bool shown) {
    pressAnyToSkipShow = shown;
    if (!pressAnyToSkipText) return;
    pressAnyToSkipText->gameObject()->SetActive(shown);
    if (shown) pressAnyToSkipText->StartFadeText();
    else pressAnyToSkipText->StopFadeText();
}

// The first key shows the prompt and starts the count. With the default 2 seconds, a second key
// after 1.5 leaves the scene; one after 2.5 finds the count reset and acts as a new first key.
void QL_EndingCutSceneManager::SkipUpdate(float elapsedTime) {
    if (!inputFlag) return;
    if (engine::Input::anyKeyDown()) ++inputCounter;
    if (inputCounter >= 2) {
        inputFlag = false;
        ChangeToInGame();
        return;
    }
    if (inputCounter == 1) {
        if (!pressAnyToSkipShow) ShowSkipPrompt(true);
        if (repeatInputTimeCounter < repeatInputTime) {
            repeatInputTimeCounter += elapsedTime;
        } else {
            inputCounter = 0;
            repeatInputTimeCounter = 0;
            ShowSkipPrompt(false);
        }
    }
}

void QL_EndingCutSceneManager::ChangeToInGame() {
    // The roll's end and a skip may both ask; the scene changes once.
    if (sceneChanges_ > 0) return;
    ++sceneChanges_;
    inputFlag = false;
    // Through the story's own scene-change seam: the story scene comes back for the after-credits.
    QL_GameManager::changeScene({QL_Static::SCENE_INGAME, false, true, false, true, 0.6f, 0.3f, 0.5f});
}
