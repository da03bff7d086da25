/*
 * Plays each arc's ending as a chain of steps: photo, first text, second photo, second text,
 * fade-out. Two SetNextContent overloads drive it, one choosing the next arc and the other the
 * next step from currentState. Steps call the latter when their time is up, and UpdateFunction
 * calls it early for a skip. isRunning tells the two apart, and canSkip is off between steps.
 */
#include "game/story/ending/QL_EndingCutsceneItem.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/ending/QL_EndingCutsceneItemImage.h"

namespace tw = engine::tween;

namespace {
std::string CreditTerm(const std::vector<std::string>& ids, size_t i) {
    // An arc with fewer than two text ids shows an empty line in place of the missing one.
    if (i >= ids.size() || !QL_Static::localizer) return {};
    return QL_Static::localizer->DirectLocalization(QL_Localizer::CREDIT_CUTSCENE + ids[i]);
}
}  // namespace

std::vector<std::string> QL_EndingCutsceneItem::GetDialogueEndingCutscene(const QL_EndingCutsceneScriptableObject& arc) {
    // A missing profile, arc data or record gives the normal texts, as does any status other than
    // GOOD.
    const auto profile = QL_Static::profileData;
    const auto record = profile && arc.storyArcData ? profile->GetStoryArcData(arc.storyArcData->arcKey) : nullptr;
    return record && record->endingStatus == ArcEndingStatus::GOOD ? arc.endingGoodLocaliztionTextId
                                                                   : arc.endingNormalLocaliztionTextId;
}

void QL_EndingCutsceneItem::InitContent(const std::vector<ArcEnding>& arcs, std::function<void()> onComplete) {
    // The first line's colour is kept for both lines, because ShowWhole restores it after a skip.
    // Both start transparent.
    if (creditsText) textColor = creditsText->color;
    for (auto* line : {creditsText, credits2Text})
        if (line) line->color = {textColor.r, textColor.g, textColor.b, 0};
    currentIndex = 0;
    scriptableStoryArcDataLength = static_cast<int>(arcs.size());
    // The list is copied because the continuation reads it long after this call has returned.
    arcs_ = arcs;
    arcsDone_ = std::move(onComplete);
    controllerInputManager = QL_ControllerInputManager::Instance();
    SetNextContent(arcs_, arcsDone_);
}

void QL_EndingCutsceneItem::SetNextContent(const std::vector<ArcEnding>& arcs, std::function<void()> onComplete) {
    if (currentIndex < static_cast<int>(arcs.size())) {
        // Stored as a member so that a skip in UpdateFunction can pass on the same continuation.
        curruntOnComplete = [this] { SetNextContent(arcs_, arcsDone_); };
        currentEndingCutsceneSO = arcs[static_cast<size_t>(currentIndex)];
        // Advanced before the arc starts, so the continuation finds the next one. With three arcs,
        // the fourth call runs onComplete.
        ++currentIndex;
        SetNextContent(currentEndingCutsceneSO, curruntOnComplete);
    } else if (onComplete) {
        onComplete();
    }
}

void QL_EndingCutsceneItem::ShowWhole(engine::ui::Text* line) {
    if (!line) return;
    // The fade must be killed first, or it would go on writing its own alpha over the full one.
    tw::DOKill(line);
    line->color = textColor;
    line->color.a = 1;
}

// currentState names the step that is ending, and the case starts the one after it. Left alone, an
// arc with both texts takes 1.2 + 3.9 + 1.2 + 3.9 + 2.1 = 12.3 seconds.
void QL_EndingCutsceneItem::SetNextContent(const ArcEnding& arc, std::function<void()> onComplete) {
    canSkip = false;
    // On a skip the old step is still waiting; left running, it would later advance the chain a
    // second time.
    currentCorutine.Stop();
    currentEndingCutsceneSO = arc;
    switch (currentState) {
    case EndingState::None:
        currentCorutine = StartCoroutine(ImageFading1(onComplete));
        break;
    case EndingState::ImageFading1:
        currentCorutine = StartCoroutine(TextFading1(onComplete));
        break;
    case EndingState::TextFading1:
        // Still running here means the step was cut short, so its text is shown whole at once.
        if (isRunning) {
            ShowWhole(creditsText);
            isRunning = false;
        }
        currentCorutine = StartCoroutine(ImageFading2(onComplete));
        break;
    case EndingState::ImageFading2:
        currentCorutine = StartCoroutine(TextFading2(onComplete));
        break;
    case EndingState::TextFading2:
        if (isRunning) {
            ShowWhole(credits2Text);
            isRunning = false;
        }
        currentCorutine = StartCoroutine(FadeOutText(onComplete));
        break;
    case EndingState::FadeOutText:
        // No step follows, so a skip finishes the arc here. The state returns to None before
        // onComplete, because that call starts the next arc at once and must find the chain at its
        // beginning.
        if (isRunning) {
            for (auto* line : {creditsText, credits2Text}) {
                if (!line) continue;
                tw::DOKill(line);
                line->color.a = 0;
            }
            currentState = EndingState::None;
            isRunning = false;
            if (onComplete) onComplete();
        }
        break;
    }
}

// Each step calls this before its first wait, which opens it to skipping again.
void QL_EndingCutsceneItem::Begin(EndingState state) {
    currentState = state;
    canSkip = true;
    isRunning = true;
}

engine::Routine QL_EndingCutsceneItem::ImageFading1(std::function<void()> next) {
    Begin(EndingState::ImageFading1);
    const ArcEnding arc = currentEndingCutsceneSO;
    currentDialogue = arc ? GetDialogueEndingCutscene(*arc) : std::vector<std::string>{};
    if (creditsText) creditsText->SetText(CreditTerm(currentDialogue, 0));
    if (credits2Text) credits2Text->SetText(CreditTerm(currentDialogue, 1));
    if (imagePanelPrefab && contentPanel) {
        engine::GameObject* go = imagePanelPrefab(contentPanel);
        auto* photo = go ? go->GetComponent<QL_EndingCutsceneItemImage>() : nullptr;
        if (photo) {
            endingCutsceneItemImage.push_back(photo);
            currentEndingCutsceneItemImage = photo;
            // Transparent at first, so that the good photo can fade in over the normal one later.
            if (photo->endingGoodImage) photo->endingGoodImage->color = {1, 1, 1, 0};
            if (arc) photo->SetEndingCutsceneItemImage(ArcEndingStatus::NORMAL, *arc);
        }
    }
    co_await engine::WaitForSeconds{1.2f};
    SetNextContent(arc, next);
    isRunning = false;
}

engine::Routine QL_EndingCutsceneItem::TextFading1(std::function<void()> next) {
    Begin(EndingState::TextFading1);
    if (creditsText) co_await tw::DOFade(creditsText, 1, 0.9f).WaitForCompletion();
    co_await engine::WaitForSeconds{3};
    // Cleared before moving on, so that a natural end is not taken for a skip.
    isRunning = false;
    SetNextContent(currentEndingCutsceneSO, next);
}

engine::Routine QL_EndingCutsceneItem::ImageFading2(std::function<void()> next) {
    Begin(EndingState::ImageFading2);
    if (currentEndingCutsceneItemImage && currentEndingCutsceneSO)
        currentEndingCutsceneItemImage->SetEndingCutsceneItemImage(ArcEndingStatus::GOOD, *currentEndingCutsceneSO);
    co_await engine::WaitForSeconds{1.2f};
    isRunning = false;
    SetNextContent(currentEndingCutsceneSO, next);
}

engine::Routine QL_EndingCutsceneItem::TextFading2(std::function<void()> next) {
    Begin(EndingState::TextFading2);
    if (credits2Text) co_await tw::DOFade(credits2Text, 1, 0.9f).WaitForCompletion();
    co_await engine::WaitForSeconds{3};
    isRunning = false;
    SetNextContent(currentEndingCutsceneSO, next);
}

engine::Routine QL_EndingCutsceneItem::FadeOutText(std::function<void()> onComplete) {
    Begin(EndingState::FadeOutText);
    tw::TweenHandle first = creditsText ? tw::DOFade(creditsText, 0, 0.9f) : tw::TweenHandle{};
    if (credits2Text) tw::DOFade(credits2Text, 0, 0.9f);
    // Both fades last 0.9 seconds, so waiting for the first covers the second too.
    co_await first.WaitForCompletion();
    co_await engine::WaitForSeconds{1.2f};
    // The natural end does not pass through SetNextContent's last case, so the state is reset here
    // before the next arc starts.
    currentState = EndingState::None;
    isRunning = false;
    if (onComplete) onComplete();
}

void QL_EndingCutsceneItem::UpdateFunction(float) {
    const bool submit = controllerInputManager && controllerInputManager->inputModule &&
                        controllerInputManager->inputModule->SubmitAction().WasPressed();
    if (!submit && !engine::Input::GetMouseButtonDown(0)) return;
    // A press between steps is dropped, not stored. A press during a step ends that step only, not
    // the whole arc.
    if (canSkip) SetNextContent(currentEndingCutsceneSO, curruntOnComplete);
}
