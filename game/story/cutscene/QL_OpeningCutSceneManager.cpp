/*
 * Feeds the base slide show with localized text: InitText loads the line groups and credits, and
 * the shared slide and line indices then select what is shown. DoCutscene hands the base routine
 * the current slide's credit, SetDialogueText starts typing the current line, and OnSlideShown
 * sets the characters moving on one slide.
 */
#include "game/story/cutscene/QL_OpeningCutSceneManager.h"

#include "engine/tween/Tweening.h"
#include "game/core/localization/QL_Localizer.h"

namespace tw = engine::tween;

void QL_OpeningCutSceneManager::InitText() {
    cutsceneTextList.clear();
    dialogueCutsceneLength.clear();
    creditOpeningCutsceneList.clear();
    if (const auto& loc = QL_Static::localizer) {
        cutsceneTextList = loc->OpeningCutsceneLocalization();
        creditOpeningCutsceneList = loc->CreditOpeningCutsceneLocalization();
    }
    // Lengths follow the loaded groups: groups of 3 and 5 lines give {3, 5}. Without a localizer
    // both lists stay empty.
    for (const auto& lines : cutsceneTextList) dialogueCutsceneLength.push_back(static_cast<int>(lines.size()));
}

std::string QL_OpeningCutSceneManager::GetCreditOpeningText(int i) const {
    // There may be fewer credits than slides; a slide past the list gets an empty credit.
    if (i < 0 || i >= static_cast<int>(creditOpeningCutsceneList.size())) return {};
    return creditOpeningCutsceneList[static_cast<size_t>(i)];
}

engine::Routine QL_OpeningCutSceneManager::DoCutscene() { return RunSlide(creditText, GetCreditOpeningText(index)); }

void QL_OpeningCutSceneManager::SetDialogueText() {
    isTyping = true;
    // The previous typing routine is stopped before another can start, and also when no line
    // follows.
    displayTextCoroutine.Stop();
    const bool hasLine = index >= 0 && index < static_cast<int>(cutsceneTextList.size()) && dialogueCutsceneIndex >= 0 &&
                         dialogueCutsceneIndex < static_cast<int>(cutsceneTextList[static_cast<size_t>(index)].size());
    if (!hasLine) {
        // A slide without lines of its own (or past the text groups) waits for the next press.
        currentWholeText.clear();
        EndWithoutLine();
        return;
    }
    currentWholeText = cutsceneTextList[static_cast<size_t>(index)][static_cast<size_t>(dialogueCutsceneIndex)];
    displayTextCoroutine = StartCoroutine(DisplayText());
}

void QL_OpeningCutSceneManager::OnSlideShown() {
    // The index counts from zero, so 1 is the second slide.
    if (index == 1) DoAnimationCutScene2();
}

void QL_OpeningCutSceneManager::DoAnimationCutScene2() {
    if (character1) tw::DOScale(character1->transform(), 1.2f, 50);
    struct Jump {
        engine::ui::Image* image;
        float x, power;
        int jumps;
        float seconds;
    };
    const Jump jumps[] = {{character1, 100, 2, 40, 80}, {character2, 60, 1, 30, 120}, {character3, 40, 2, 60, 100},
                          {character4, -600, 1, 50, 180}, {character5, 100, 2, 50, 100}, {character6, 100, 1, 60, 80}};
    for (const auto& j : jumps)
        if (j.image)
            tw::DOLocalJump(j.image->transform(), {j.x, 0, 0}, j.power, j.jumps, j.seconds).SetEase(tw::Ease::Linear);
}
