#include "game/frontend/QL_OptionMainMenuManager.h"

#include <algorithm>

#include "game/core/audio/QL_AudioManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

namespace {
void ApplyVolume(int which, float v) {
    auto* audio = QL_AudioManager::Instance();
    if (!audio) return;
    if (which == 0) audio->SetSfxVolume(v);
    else if (which == 1) audio->SetBgmVolume(v);
    else audio->SetAmbienceVolume(v);
}
}  // namespace

void QL_OptionMainMenuManager::PrepareOptions() {
    auto settings = QL_Static::userSettingsData;
    QL_OptionButtonContent* rows[3] = {sfxContent, bgmContent, ambienceContent};
    const float values[3] = {settings ? settings->sFXVolume : 0.8f, settings ? settings->bGMVolume : 0.8f,
                             settings ? settings->ambienceVolume : 0.8f};
    for (int i = 0; i < 3; ++i) {
        auto* row = rows[i];
        if (!row || !row->sliderValue) continue;
        row->sliderValue->SetValueWithoutNotify(values[i]);
        row->InitPlusButton([this, i] { StepVolume(i == 0 ? sfxContent : i == 1 ? bgmContent : ambienceContent, 0.1f, i); });
        row->InitMinusButton([this, i] { StepVolume(i == 0 ? sfxContent : i == 1 ? bgmContent : ambienceContent, -0.1f, i); });
        row->sliderValue->onValueChanged.AddListener([i](float v) {
            ApplyVolume(i, v);
            if (auto* audio = QL_AudioManager::Instance()) audio->PlaySliderSFX(v);
        });
    }
    if (QL_Static::currentScene == QL_Static::SCENE_MAIN_MENU) BindDialogueRows();
}

void QL_OptionMainMenuManager::StepVolume(QL_OptionButtonContent* row, float step, int which) {
    if (!row || !row->sliderValue) return;
    const float v = row->sliderValue->value();
    row->sliderValue->SetValue(v + step);
    ApplyVolume(which, std::clamp(v + step, 0.0f, 1.0f));
}

void QL_OptionMainMenuManager::BindDialogueRows() {
    auto settings = QL_Static::userSettingsData;
    if (autoDialogueContent) {
        autoDialogueContent->InitMinusButton([this] { ChangeAutoDialogue(); });
        autoDialogueContent->InitPlusButton([this] { ChangeAutoDialogue(); });
    }
    if (skipTextDialogueContent) {
        skipTextDialogueContent->InitPlusButton([this] { ChangeSkipTextDialogue(); });
        skipTextDialogueContent->InitMinusButton([this] { ChangeSkipTextDialogue(); });
    }
    if (textSpeedContent) {
        textSpeedContent->InitPlusButton([this] { ChangeTextSpeed(true); });
        textSpeedContent->InitMinusButton([this] { ChangeTextSpeed(false); });
    }
    if (!settings) return;
    SetAutoDialogueValueTerm(settings->autoDialogue);
    SetSkipDialogueValueTerm(settings->skipAllText);
    SetTextSpeedValueTerm(settings->dialogueSpeed);
}

void QL_OptionMainMenuManager::ChangeAutoDialogue() {
    auto settings = QL_Static::userSettingsData;
    if (!settings) return;
    settings->autoDialogue = !settings->autoDialogue;
    SetAutoDialogueValueTerm(settings->autoDialogue);
}

void QL_OptionMainMenuManager::ChangeSkipTextDialogue() {
    auto settings = QL_Static::userSettingsData;
    if (!settings) return;
    settings->skipAllText = !settings->skipAllText;
    SetSkipDialogueValueTerm(settings->skipAllText);
}

void QL_OptionMainMenuManager::ChangeTextSpeed(bool faster) {
    auto settings = QL_Static::userSettingsData;
    if (!settings) return;
    settings->dialogueSpeed = StepSpeed(settings->dialogueSpeed, faster);
    SetTextSpeedValueTerm(settings->dialogueSpeed);
}

DialogueSpeed QL_OptionMainMenuManager::StepSpeed(DialogueSpeed speed, bool faster) {
    auto at = std::find(dialogueSpeedList.begin(), dialogueSpeedList.end(), speed);
    textSpeedIdx = at == dialogueSpeedList.end() ? -1 : static_cast<int>(at - dialogueSpeedList.begin());
    engine::Log::Info(std::string("faster ") + (faster ? "True" : "False") + " " + std::to_string(textSpeedIdx));
    const int n = static_cast<int>(dialogueSpeedList.size());
    if (n == 0) return speed;
    if (faster) textSpeedIdx = textSpeedIdx + 1 >= n ? 0 : textSpeedIdx + 1;
    else textSpeedIdx = textSpeedIdx - 1 < 0 ? n - 1 : textSpeedIdx - 1;
    return dialogueSpeedList[static_cast<size_t>(textSpeedIdx)];
}

void QL_OptionMainMenuManager::SetAutoDialogueValueTerm(bool on) {
    if (autoDialogueContent) autoDialogueContent->SetValueTerm(std::string("generalUI/") + (on ? "on" : "off"));
}

void QL_OptionMainMenuManager::SetSkipDialogueValueTerm(bool all) {
    if (skipTextDialogueContent) skipTextDialogueContent->SetValueTerm(std::string("generalUI/") + (all ? "all" : "read"));
}

void QL_OptionMainMenuManager::SetTextSpeedValueTerm(DialogueSpeed speed) {
    if (!textSpeedContent) return;
    std::string name;
    switch (speed) {
        case DialogueSpeed::INSTANT: name = "instant"; break;
        case DialogueSpeed::DEFAULT: name = "default"; break;
        case DialogueSpeed::FAST: name = "fast"; break;
        default: name = std::to_string(static_cast<int>(speed)); break;
    }
    textSpeedContent->SetValueTerm("generalUI/" + name + "TextSpeed");
}
