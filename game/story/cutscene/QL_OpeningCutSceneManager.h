#pragma once
// The opening slide show: its texts and credits from the term tables, a credit line over black
// between slides and the characters hopping across the second slide.
#include "game/story/cutscene/QL_CutsceneManager.h"

class QL_OpeningCutSceneManager : public QL_CutsceneManager {
public:
    std::vector<engine::GameObject*> cutsceneObjectDemo;  // not used by the flow
    std::vector<std::string> creditOpeningCutsceneList;
    engine::ui::Text* creditText = nullptr;
    engine::ui::Image* character1 = nullptr;
    engine::ui::Image* character2 = nullptr;
    engine::ui::Image* character3 = nullptr;
    engine::ui::Image* character4 = nullptr;
    engine::ui::Image* character5 = nullptr;
    engine::ui::Image* character6 = nullptr;

    void InputDetector(float elapsedTime) override { QL_CutsceneManager::InputDetector(elapsedTime); }
    void SetDialogueText() override;
    void InitText() override;
    engine::Routine DoCutscene() override;

    void OnSlideShown() override;

    std::string GetCreditOpeningText(int index) const;
    void DoAnimationCutScene2();
};
