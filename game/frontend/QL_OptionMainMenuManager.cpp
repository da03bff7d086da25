/*
 * Connects the option rows to the settings record, the audio manager, the screen and the
 * localizer. Start fills each row from the current state and binds its plus and minus buttons to
 * the Change and Set methods. A press then steps a value, applies it, stores it where a record
 * exists and updates the row. Volume rows work in every scene, while Start sets up the others only
 * in the main menu. Rows and settings may be missing, so they are tested before use.
 */
#include "game/frontend/QL_OptionMainMenuManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/audio/QL_AudioManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

namespace {
// Null when no settings record is loaded, so callers test the result.
QL_SettingData* Settings() { return QL_Static::userSettingsData.get(); }
// With an audio manager the volume goes through it; without one it is written straight to the
// record, so the choice is still kept.
void ApplySfx(float v) {
    if (auto* a = QL_AudioManager::Instance()) a->SetSfxVolume(v);
    else if (Settings()) Settings()->SFXVolume() = v;
}
void ApplyBgm(float v) {
    if (auto* a = QL_AudioManager::Instance()) a->SetBgmVolume(v);
    else if (Settings()) Settings()->BGMVolume() = v;
}
void ApplyAmbience(float v) {
    if (auto* a = QL_AudioManager::Instance()) a->SetAmbienceVolume(v);
    else if (Settings()) Settings()->AmbienceVolume() = v;
}
void BindSlider(QL_OptionButtonContent* row, float value, void (*apply)(float)) {
    if (!row || !row->sliderValue) return;
    // The starting value is set without notifying, so opening the panel neither applies a volume
    // nor plays the slider sound.
    row->sliderValue->SetValueWithoutNotify(value);
    row->sliderValue->onValueChanged.AddListener([apply](float v) {
        apply(v);
        if (auto* a = QL_AudioManager::Instance()) a->PlaySliderSFX(v);
    });
}
std::string SpeedName(DialogueSpeed s) {
    switch (s) {
        case DialogueSpeed::INSTANT: return "instant";
        case DialogueSpeed::DEFAULT: return "default";
        case DialogueSpeed::FAST: return "fast";
    }
    // A value outside the three named speeds falls back to its number, so the term built from it
    // is never empty.
    return std::to_string(static_cast<int>(s));
}
}  // namespace

void QL_OptionMainMenuManager::Start() {
    auto* s = Settings();
    // Without a settings record the three sliders start at 0.8.
    BindSlider(sfxContent, s ? s->SFXVolume() : 0.8f, ApplySfx);
    BindSlider(bgmContent, s ? s->BGMVolume() : 0.8f, ApplyBgm);
    BindSlider(ambienceContent, s ? s->AmbienceVolume() : 0.8f, ApplyAmbience);
    if (sfxContent) {
        sfxContent->InitPlusButton([this] { SetSFXVolume(0.1f); });
        sfxContent->InitMinusButton([this] { SetSFXVolume(-0.1f); });
    }
    if (bgmContent) {
        bgmContent->InitPlusButton([this] { SetBGMVolume(0.1f); });
        bgmContent->InitMinusButton([this] { SetBGMVolume(-0.1f); });
    }
    if (ambienceContent) {
        ambienceContent->InitPlusButton([this] { SetAmbienceVolume(0.1f); });
        ambienceContent->InitMinusButton([this] { SetAmbienceVolume(-0.1f); });
    }
    // Past this point come the display, language and dialogue rows, which other scenes leave
    // unbound here.
    if (QL_Static::currentScene != QL_Static::SCENE_MAIN_MENU) return;
    const bool desktop = QL_Static::currentPlatform == QL_Static::Platform::DEKSTOP;
    if (fullScreenContent) {
        if (desktop) {
            // The screen's real state wins over the stored flag, which is overwritten to match it.
            isFullScreen = engine::Screen::fullScreen();
            if (s) s->FullScreen() = isFullScreen;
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
            // The entry matching the current screen size is looked up first because
            // SetResolution(false) below applies whatever resolutionIdx points at.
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
    // Index 0 stands when there is no record or its language is not in the list.
    languageIdx = 0;
    if (s)
        for (size_t i = 0; i < languageList.size(); ++i)
            if (languageList[i] == s->currentLanguage.value_or("")) languageIdx = static_cast<int>(i);
    // This is the language count, one past the last valid index; ChangeLanguage wraps against it.
    resolutionMaxIndex = static_cast<int>(languageList.size());
    ShowFlag();
    if (languageContent) {
        languageContent->InitPlusButton([this] { ChangeLanguage(true); });
        languageContent->InitMinusButton([this] { ChangeLanguage(false); });
    }
    if (autoDialogueContent) {
        autoDialogueContent->InitPlusButton([this] { ChangeAutoDialogue(); });
        autoDialogueContent->InitMinusButton([this] { ChangeAutoDialogue(); });
    }
    if (skipTextDialogueContent) {
        skipTextDialogueContent->InitPlusButton([this] { ChangeSkipTextDialogue(); });
        skipTextDialogueContent->InitMinusButton([this] { ChangeSkipTextDialogue(); });
    }
    if (textSpeedContent) {
        textSpeedContent->InitPlusButton([this] { ChangeTextSpeed(true); });
        textSpeedContent->InitMinusButton([this] { ChangeTextSpeed(false); });
    }
    // The labels are filled from the record only now; without a record they keep what the scene
    // gave them.
    if (s) {
        SetAutoDialogueValueTerm(s->AutoDialogue());
        SetSkipDialogueValueTerm(s->SkipAllText());
        SetTextSpeedValueTerm(s->dialogueSpeed);
    }
}

// Shared by the three volume setters. From 0.34 a step of 0.1 gives 0.44, which rounds to 0.4;
// from 0.96 it gives 1.06, rounds to 1.1 and is clamped to 1.
void QL_OptionMainMenuManager::StepVolume(QL_OptionButtonContent* row, float step, void (*apply)(float)) {
    if (!row || !row->sliderValue) return;
    // Steps land on the 0.1 grid, so ten presses always reach an end exactly.
    const float v = std::clamp(std::round((row->sliderValue->value() + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
    row->sliderValue->SetValue(v);
    apply(v);
}

void QL_OptionMainMenuManager::SetSFXVolume(float step) { StepVolume(sfxContent, step, ApplySfx); }
void QL_OptionMainMenuManager::SetBGMVolume(float step) { StepVolume(bgmContent, step, ApplyBgm); }
void QL_OptionMainMenuManager::SetAmbienceVolume(float step) { StepVolume(ambienceContent, step, ApplyAmbience); }

void QL_OptionMainMenuManager::ChangeFullScreen() {
    // Toggles from the screen's live state, not the cached flag, so a mode changed elsewhere is
    // not toggled the wrong way.
    isFullScreen = !engine::Screen::fullScreen();
    SetFullScreenValueTerm(isFullScreen);
    SetResolution(true);
}

void QL_OptionMainMenuManager::ChangeResolution(bool plus) {
    const int n = static_cast<int>(resolutionList.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With 3 entries, minus from 0 gives -1, then 2; plus from 2 gives 3, then 0.
    resolutionIdx = ((resolutionIdx + (plus ? 1 : -1)) % n + n) % n;
    SetResolution(false);
}

// Stores and applies isFullScreen, so callers set that flag first. With fullscreenOnly, or with no
// list, the current width and height are kept.
void QL_OptionMainMenuManager::SetResolution(bool fullscreenOnly) {
    if (auto* s = Settings()) s->FullScreen() = isFullScreen;
    if (fullscreenOnly || resolutionList.empty()) {
        engine::Screen::SetResolution(engine::Screen::width(), engine::Screen::height(), isFullScreen);
        return;
    }
    // The index is forced into the list before use; the empty list has already returned, so the
    // upper bound is at least 0.
    resolutionIdx = std::clamp(resolutionIdx, 0, static_cast<int>(resolutionList.size()) - 1);
    const auto& r = resolutionList[static_cast<size_t>(resolutionIdx)];
    if (resolutionContent && resolutionContent->textValue) {
        // The same string is shown and stored, for example "1920 X 1080", so changing its format
        // also changes what the settings hold.
        const std::string text = std::to_string(r.width) + " X " + std::to_string(r.height);
        resolutionContent->SetValueText(text);
        if (auto* s = Settings()) s->resolutionString = text;
    }
    engine::Screen::SetResolution(r.width, r.height, isFullScreen);
}

void QL_OptionMainMenuManager::ChangeLanguage(bool plus) {
    if (resolutionMaxIndex <= 0 || languageList.empty()) return;
    // With 4 languages, plus from 3 reaches 4 and wraps to 0, and minus from 0 reaches -1 and
    // wraps to 3.
    languageIdx += plus ? 1 : -1;
    if (languageIdx >= resolutionMaxIndex) languageIdx = 0;
    if (languageIdx < 0) languageIdx = resolutionMaxIndex - 1;
    if (QL_Static::localizer) QL_Static::localizer->ChangeLanguage(languageList[static_cast<size_t>(languageIdx)]);
    ShowFlag();
    RefreshFlagPosition();
}

void QL_OptionMainMenuManager::ShowFlag() {
    if (!flagImage) return;
    // Cleared first, so a language without a flag shows no sprite instead of the previous
    // language's flag.
    flagImage->sprite = nullptr;
    if (languageIdx < 0 || languageIdx >= static_cast<int>(languageList.size())) return;
    auto f = QL_Static::flagImageList.find(languageList[static_cast<size_t>(languageIdx)]);
    if (f != QL_Static::flagImageList.end()) flagImage->sprite = f->second;
}

void QL_OptionMainMenuManager::RefreshFlagPosition() {
    if (!languageContent || !languageContent->textValue) return;
    auto* go = languageContent->textValue->gameObject();
    // Switching the object off and on makes its components go through their enable step again; it
    // ends active even if it was hidden before.
    go->SetActive(false);
    go->SetActive(true);
}

void QL_OptionMainMenuManager::ChangeAutoDialogue() {
    if (auto* s = Settings()) {
        s->AutoDialogue() = !s->AutoDialogue();
        SetAutoDialogueValueTerm(s->AutoDialogue());
    }
}

void QL_OptionMainMenuManager::ChangeSkipTextDialogue() {
    if (auto* s = Settings()) {
        s->SkipAllText() = !s->SkipAllText();
        SetSkipDialogueValueTerm(s->SkipAllText());
    }
}

// The position is looked up from the record on each press, so textSpeedIdx cannot go stale. From
// DEFAULT at 1, faster gives FAST at 2, and the next press wraps to INSTANT at 0.
void QL_OptionMainMenuManager::ChangeTextSpeed(bool faster) {
    auto* s = Settings();
    if (!s || dialogueSpeedList.empty()) return;
    auto at = std::find(dialogueSpeedList.begin(), dialogueSpeedList.end(), s->dialogueSpeed);
    // A speed not in the list gives -1: faster then lands on 0 and slower on the last entry.
    textSpeedIdx = at == dialogueSpeedList.end() ? -1 : static_cast<int>(at - dialogueSpeedList.begin());
    engine::Log::Info(std::string("faster ") + (faster ? "True" : "False") + " " + std::to_string(textSpeedIdx));
    const int n = static_cast<int>(dialogueSpeedList.size());
    if (faster) textSpeedIdx = textSpeedIdx + 1 >= n ? 0 : textSpeedIdx + 1;
    else textSpeedIdx = textSpeedIdx - 1 < 0 ? n - 1 : textSpeedIdx - 1;
    s->dialogueSpeed = dialogueSpeedList[static_cast<size_t>(textSpeedIdx)];
    SetTextSpeedValueTerm(s->dialogueSpeed);
}

void QL_OptionMainMenuManager::SetAutoDialogueValueTerm(bool on) {
    if (autoDialogueContent) autoDialogueContent->SetValueTerm(std::string("generalUI/") + (on ? "on" : "off"));
}
void QL_OptionMainMenuManager::SetSkipDialogueValueTerm(bool all) {
    if (skipTextDialogueContent) skipTextDialogueContent->SetValueTerm(std::string("generalUI/") + (all ? "all" : "read"));
}
// The speed name becomes part of the localization key, as in "generalUI/fastTextSpeed", so
// renaming one in SpeedName needs a matching term.
void QL_OptionMainMenuManager::SetTextSpeedValueTerm(DialogueSpeed speed) {
    if (textSpeedContent) textSpeedContent->SetValueTerm("generalUI/" + SpeedName(speed) + "TextSpeed");
}
void QL_OptionMainMenuManager::SetFullScreenValueTerm(bool on) {
    if (fullScreenContent) fullScreenContent->SetValueTerm(std::string("generalUI/") + (on ? "on" : "off"));
}
