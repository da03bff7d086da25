#pragma once
// The options panel's logic: the volume rows and the dialogue rows (auto dialogue, skip text,
// text speed). Every change goes into the settings record at once; whoever closes the panel
// writes the settings file. The in-game options derive from it and act on the running dialogue.
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/persistence/QL_ProfileRecords.h"

class QL_OptionMainMenuManager : public engine::Behaviour {
public:
    // The title's own rows (screen and language); the in-game options have none of them.
    QL_OptionButtonContent* resolutionContent = nullptr;
    int resolutionMaxIndex = 0;  // the number of languages: the language row wraps there
    QL_OptionButtonContent* languageContent = nullptr;
    engine::ui::Image* flagImage = nullptr;
    std::vector<std::string> languageList;
    int languageIdx = 0;
    QL_OptionButtonContent* fullScreenContent = nullptr;
    bool isFullScreen = false;
    std::vector<engine::Resolution> resolutionList;
    int resolutionIdx = 0;
    QL_OptionButtonContent* sfxContent = nullptr;
    QL_OptionButtonContent* bgmContent = nullptr;
    QL_OptionButtonContent* ambienceContent = nullptr;
    QL_OptionButtonContent* textSpeedContent = nullptr;
    QL_OptionButtonContent* autoDialogueContent = nullptr;
    QL_OptionButtonContent* skipTextDialogueContent = nullptr;
    int textSpeedIdx = 0;
    std::vector<DialogueSpeed> dialogueSpeedList;

    // The scene prepares the panel as it creates it (the panel starts hidden, so its Start would
    // wait for the first opening); Start covers a panel built without that call.
    void Start() override { PrepareOptions(); }
    // Sliders and volume rows everywhere; the dialogue rows only on the title screen (the play
    // scenes bind their own). Runs once per panel: a second call binds nothing twice.
    void PrepareOptions();

    virtual void ChangeAutoDialogue();
    virtual void ChangeSkipTextDialogue();
    virtual void ChangeTextSpeed(bool faster);

    void SetSFXVolume(float step) { StepVolume(sfxContent, step, 0); }
    void SetBGMVolume(float step) { StepVolume(bgmContent, step, 1); }
    void SetAmbienceVolume(float step) { StepVolume(ambienceContent, step, 2); }

    void SetAutoDialogueValueTerm(bool on);
    void SetSkipDialogueValueTerm(bool all);
    void SetTextSpeedValueTerm(DialogueSpeed speed);
    void ChangeLanguage(bool plus);
    void ChangeResolution(bool plus);
    void ChangeFullScreen();
    void SetResolution(bool fullscreenOnly);
    void SetFullScreenValueTerm(bool on);
    void RefreshFlagPosition();

protected:
    // The speed next to `speed` in dialogueSpeedList (wrapping; a speed not listed goes to the
    // first entry when faster, the last when slower); logs the trace line.
    DialogueSpeed StepSpeed(DialogueSpeed speed, bool faster);

    // Binds the dialogue rows that exist to the (virtual) changes and shows the stored values.
    void BindDialogueRows();

private:
    bool optionsPrepared_ = false;
    void PrepareTitleRows();
    void ShowFlag();
    void StepVolume(QL_OptionButtonContent* row, float step, int which);
};
