/*
 * Holds the rows of the panel and the position of each stepped option. Start copies the language
 * and resolution lists and finds the current entries; the Change methods then move through them,
 * so they rely on Start having run.
 */
#pragma once
// The options panel's logic: language, resolution, full screen, the three volumes and the
// dialogue rows. Changes apply at once and go into the settings record; whoever closes the
// panel writes the settings file.
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/UI.h"
#include "game/frontend/QL_OptionButtonContent.h"
#include "game/persistence/QL_ProfileRecords.h"

class QL_OptionMainMenuManager : public engine::Behaviour {
public:
    QL_OptionButtonContent* resolutionContent = nullptr;
    // Number of languages, despite the name; it bounds languageIdx, not resolutionIdx.
    int resolutionMaxIndex = 0;
    QL_OptionButtonContent* languageContent = nullptr;
    engine::ui::Image* flagImage = nullptr;
    std::vector<std::string> languageList;
    int languageIdx = 0;
    QL_OptionButtonContent* sfxContent = nullptr;
    QL_OptionButtonContent* bgmContent = nullptr;
    QL_OptionButtonContent* ambienceContent = nullptr;
    QL_OptionButtonContent* fullScreenContent = nullptr;
    // Mode that the next SetResolution call applies and stores.
    bool isFullScreen = false;
    QL_OptionButtonContent* textSpeedContent = nullptr;
    QL_OptionButtonContent* autoDialogueContent = nullptr;
    QL_OptionButtonContent* skipTextDialogueContent = nullptr;
    std::vector<engine::Resolution> resolutionList;
    int resolutionIdx = 0;
    // Recomputed from the settings record at each ChangeTextSpeed, so setting it from outside has
    // no effect there.
    int textSpeedIdx = 0;
    // The order is the stepping order of the text speed row, wrapping at both ends.
    std::vector<DialogueSpeed> dialogueSpeedList{DialogueSpeed::INSTANT, DialogueSpeed::DEFAULT, DialogueSpeed::FAST};

    void Start() override;

    void ChangeLanguage(bool plus);
    void ChangeResolution(bool plus);
    void ChangeFullScreen();
    void SetSFXVolume(float step);
    void SetBGMVolume(float step);
    void SetAmbienceVolume(float step);
    virtual void ChangeAutoDialogue();
    virtual void ChangeSkipTextDialogue();
    virtual void ChangeTextSpeed(bool faster);
    void SetResolution(bool fullscreenOnly);
    void SetAutoDialogueValueTerm(bool on);
    void SetSkipDialogueValueTerm(bool all);
    void SetTextSpeedValueTerm(DialogueSpeed speed);
    void SetFullScreenValueTerm(bool on);
    void RefreshFlagPosition();

private:
    // A null row, or one without a slider, makes the step do nothing.
    void StepVolume(QL_OptionButtonContent* row, float step, void (*apply)(float));
    void ShowFlag();
};
