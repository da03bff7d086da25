/*
 * Binds the option rows to the settings record, the audio manager, the screen and the localizer.
 * PrepareOptions runs first and once: it loads the volume sliders, then on the title screen also
 * sets up the screen, language and dialogue rows. After that each plus or minus press computes the
 * next value, applies it and refreshes the row's text or flag. Index fields such as resolutionIdx
 * and languageIdx hold the position between presses, and a missing row or settings record is
 * skipped.
 */
#include "game/frontend/options/QL_OptionMainMenuManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/audio/QL_AudioManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

namespace {
// The index matches the order of the rows in PrepareOptions: 0 is effects, 1 is music, and any
// other value goes to ambience. Keep both orders the same, or a slider would drive the wrong
// channel.
void ApplyVolume(int which, float v) {
    auto* audio = QL_AudioManager::Instance();
    if (!audio) return;
    if (which == 0) audio->SetSfxVolume(v);
    else if (which == 1) audio->SetBgmVolume(v);
    else audio->SetAmbienceVolume(v);
}
}  // namespace

void QL_OptionMainMenuManager::PrepareOptions() {
    if (optionsPrepared_) return;
    optionsPrepared_ = true;
    auto settings = QL_Static::userSettingsData;
    QL_OptionButtonContent* rows[3] = {sfxContent, bgmContent, ambienceContent};
    // Without a settings record each slider starts at 0.8.
    const float values[3] = {settings ? settings->sFXVolume : 0.8f, settings ? settings->bGMVolume : 0.8f,
                             settings ? settings->ambienceVolume : 0.8f};
    for (int i = 0; i < 3; ++i) {
        auto* row = rows[i];
        if (!row || !row->sliderValue) continue;
        // The stored value is set silently and before the listener is added, so opening the panel
        // neither plays the slider sound nor sets the volumes again.
        row->sliderValue->SetValueWithoutNotify(values[i]);
        // The lambda looks the row up by index when pressed, so it follows the member field and
        // holds no reference to the local array, which is gone by then.
        row->InitPlusButton([this, i] { StepVolume(i == 0 ? sfxContent : i == 1 ? bgmContent : ambienceContent, 0.1f, i); });
        row->InitMinusButton([this, i] { StepVolume(i == 0 ? sfxContent : i == 1 ? bgmContent : ambienceContent, -0.1f, i); });
        row->sliderValue->onValueChanged.AddListener([i](float v) {
            ApplyVolume(i, v);
            if (auto* audio = QL_AudioManager::Instance()) audio->PlaySliderSFX(v);
        });
    }
    if (QL_Static::currentScene != QL_Static::SCENE_MAIN_MENU) return;
    PrepareTitleRows();
    BindDialogueRows();
}

void QL_OptionMainMenuManager::StepVolume(QL_OptionButtonContent* row, float step, int which) {
    if (!row || !row->sliderValue) return;
    // Steps land on the 0.1 grid, so ten presses always reach an end exactly.
    const float v = std::clamp(std::round((row->sliderValue->value() + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
    row->sliderValue->SetValue(v);
    // Applied directly as well, so the volume does not depend on the slider telling its listener.
    ApplyVolume(which, v);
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
    // The buttons are bound by now even when there is no record; just the display of stored values
    // is skipped.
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
    // An unlisted speed becomes -1, which makes the arithmetic below land on an end: faster gives
    // 0, and slower gives -2, which wraps to n - 1. In a list of three, faster from index 2
    // reaches 3 and wraps to 0.
    textSpeedIdx = at == dialogueSpeedList.end() ? -1 : static_cast<int>(at - dialogueSpeedList.begin());
    engine::Log::Info(std::string("faster ") + (faster ? "True" : "False") + " " + std::to_string(textSpeedIdx));
    const int n = static_cast<int>(dialogueSpeedList.size());
    // Checked before the list is indexed: with nothing to choose from, the speed stays as it was.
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
        // A speed without a case of its own puts its number into the term, so the value 7 would
        // ask for "generalUI/7TextSpeed".
        default: name = std::to_string(static_cast<int>(speed)); break;
    }
    textSpeedContent->SetValueTerm("generalUI/" + name + "TextSpeed");
}

void QL_OptionMainMenuManager::PrepareTitleRows() {
    auto settings = QL_Static::userSettingsData;
    const bool desktop = QL_Static::currentPlatform == QL_Static::Platform::DEKSTOP;
    if (fullScreenContent) {
        if (desktop) {
            // The live screen mode wins over the stored one: it is read here and written into the
            // record, so the row shows what the player sees. It has to be known before
            // SetResolution below, which applies isFullScreen again.
            isFullScreen = engine::Screen::fullScreen();
            if (settings) settings->fullScreen = isFullScreen;
            SetFullScreenValueTerm(isFullScreen);
            engine::Screen::SetResolution(engine::Screen::width(), engine::Screen::height(), isFullScreen);
            fullScreenContent->InitPlusButton([this] { ChangeFullScreen(); });
            fullScreenContent->InitMinusButton([this] { ChangeFullScreen(); });
        } else {
            fullScreenContent->gameObject()->SetActive(false);
        }
    }
    if (resolutionContent) {
        if (desktop) {
            resolutionList = QL_Static::resolutionList;
            // Finds the entry equal to the current window size. When none matches, resolutionIdx
            // keeps its value, and SetResolution(false) then switches the screen to that entry.
            for (size_t i = 0; i < resolutionList.size(); ++i)
                if (resolutionList[i].width == engine::Screen::width() &&
                    resolutionList[i].height == engine::Screen::height()) {
                    resolutionIdx = static_cast<int>(i);
                    break;
                }
            SetResolution(false);
            resolutionContent->InitPlusButton([this] { ChangeResolution(true); });
            resolutionContent->InitMinusButton([this] { ChangeResolution(false); });
        } else {
            resolutionContent->gameObject()->SetActive(false);
        }
    }
    languageList = QL_Static::languageList;
    // Index 0 stands when the stored language is missing or not in the list.
    languageIdx = 0;
    if (settings)
        for (size_t i = 0; i < languageList.size(); ++i)
            if (languageList[i] == settings->currentLanguage.value_or("")) languageIdx = static_cast<int>(i);
    resolutionMaxIndex = static_cast<int>(languageList.size());
    ShowFlag();
    if (languageContent) {
        languageContent->InitPlusButton([this] { ChangeLanguage(true); });
        languageContent->InitMinusButton([this] { ChangeLanguage(false); });
    }
}

void QL_OptionMainMenuManager::ChangeFullScreen() {
    // Toggles from the live screen state, not the remembered flag, so a mode changed outside this
    // menu is still reversed by one press.
    isFullScreen = !engine::Screen::fullScreen();
    SetFullScreenValueTerm(isFullScreen);
    SetResolution(true);
}

void QL_OptionMainMenuManager::ChangeResolution(bool plus) {
    const int n = static_cast<int>(resolutionList.size());
    if (n == 0) return;
    // Adding n before the second remainder keeps the index positive, because -1 % 4 is -1 in C++.
    // From index 0 of 4, minus gives (-1 + 4) % 4 = 3, and from index 3, plus gives 0.
    resolutionIdx = ((resolutionIdx + (plus ? 1 : -1)) % n + n) % n;
    SetResolution(false);
}

void QL_OptionMainMenuManager::SetResolution(bool fullscreenOnly) {
    if (auto settings = QL_Static::userSettingsData) settings->fullScreen = isFullScreen;
    // Keeps the current size and changes the mode alone, also when there is no list to pick a size
    // from.
    if (fullscreenOnly || resolutionList.empty()) {
        engine::Screen::SetResolution(engine::Screen::width(), engine::Screen::height(), isFullScreen);
        return;
    }
    // Keeps the lookup below within the list even if resolutionIdx was set from outside; the list
    // is known to be non-empty here.
    resolutionIdx = std::clamp(resolutionIdx, 0, static_cast<int>(resolutionList.size()) - 1);
    const auto& r = resolutionList[static_cast<size_t>(resolutionIdx)];
    if (resolutionContent && resolutionContent->textValue) {
        const std::string text = std::to_string(r.width) + " X " + std::to_string(r.height);
        resolutionContent->textValue->SetText(text);
        if (auto settings = QL_Static::userSettingsData) settings->resolutionString = text;
    }
    engine::Screen::SetResolution(r.width, r.height, isFullScreen);
}

void QL_OptionMainMenuManager::ChangeLanguage(bool plus) {
    if (resolutionMaxIndex <= 0 || languageList.empty()) return;
    languageIdx += plus ? 1 : -1;
    if (languageIdx >= resolutionMaxIndex) languageIdx = 0;
    if (languageIdx < 0) languageIdx = resolutionMaxIndex - 1;
    // The wrap uses resolutionMaxIndex, a separate public field, so this last bound protects the
    // lookup if the two sizes differ.
    languageIdx = std::min(languageIdx, static_cast<int>(languageList.size()) - 1);
    if (QL_Static::localizer) QL_Static::localizer->ChangeLanguage(languageList[static_cast<size_t>(languageIdx)]);
    ShowFlag();
    RefreshFlagPosition();
}

void QL_OptionMainMenuManager::ShowFlag() {
    if (!flagImage) return;
    // Cleared first, so a language without a flag image shows none instead of the previous
    // language's flag.
    flagImage->sprite = nullptr;
    if (languageIdx < 0 || languageIdx >= static_cast<int>(languageList.size())) return;
    auto f = QL_Static::flagImageList.find(languageList[static_cast<size_t>(languageIdx)]);
    if (f != QL_Static::flagImageList.end()) flagImage->sprite = f->second;
}

void QL_OptionMainMenuManager::RefreshFlagPosition() {
    if (!languageContent || !languageContent->textValue) return;
    auto* go = languageContent->textValue->gameObject();
    // Turning the object off and on makes its components go through their enabling again after the
    // language change. It is left switched on even if it was off before.
    go->SetActive(false);
    go->SetActive(true);
}

void QL_OptionMainMenuManager::SetFullScreenValueTerm(bool on) {
    if (fullScreenContent) fullScreenContent->SetValueTerm(std::string("generalUI/") + (on ? "on" : "off"));
}
