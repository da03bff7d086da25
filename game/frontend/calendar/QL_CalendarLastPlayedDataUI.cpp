/*
 * Shows the quick save of the active profile on the calendar's last-played panel and blinks the
 * panel's cursor. The save is looked up afresh through QL_Static on each fill or icon request, so
 * the panel holds no copy of it. The blink is two coroutines that start each other in turn, with a
 * handle for whichever one is waiting.
 */
#include "game/frontend/calendar/QL_CalendarLastPlayedDataUI.h"

#include "engine/platform/Unicode.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"

namespace {
// Null stands both for no active profile and for a profile without a quick save, so callers need
// one check.
std::shared_ptr<QL_SaveStateData> QuickSave() {
    auto profile = QL_Static::profileData;
    return profile ? profile->quickSaveData : nullptr;
}
std::shared_ptr<QL_ScriptableCharacterData> RecordOf(const QL_CharacterSaveData& c) {
    return QL_Static::GetCharacterDataScriptableObject(engine::unicode::ToLower(c.charaName.value_or("")));
}
// The search goes on behind the inserted value, so a value that contains the key cannot loop
// forever: "[DAY]/[MONTH]" with 5 and 3 becomes "5/3".
void Replace(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}
void SetText(engine::ui::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void QL_CalendarLastPlayedDataUI::InitLastPlayInformation() {
    auto record = QuickSave();
    if (!record) {
        SetText(dayNumberText, "");
        SetText(dayText, "");
        SetText(clockText, "");
        return;
    }
    const auto when = QL_Static::ConvertStringToDateTime(record->saveTime.value_or(""));
    const auto t = QL_Static::ToCivil(when);
    std::string date = QL_Static::GetShortDateFormatLocalization();
    Replace(date, "[YEAR]", std::to_string(t.year));
    Replace(date, "[MONTH]", std::to_string(t.month));
    Replace(date, "[DAY]", std::to_string(t.day));
    // The short date carries no ordinal suffix, so its placeholder is removed if the format has
    // one.
    Replace(date, "[ORDINAL]", "");
    SetText(dayText, date);
    // currentDay counts from zero; a stored 0 is shown as day 1.
    SetText(dayNumberText, QL_Static::GetDayNumberFormatLocalization(record->currentDay + 1));
    SetText(clockText, QL_Static::FormatClock12(when));
    if (!record->characterSaveDataList) return;
    const auto& saved = *record->characterSaveDataList;
    for (size_t j = 0; j < quickLoadCharacterImage.size(); ++j) {
        auto* slot = quickLoadCharacterImage[j];
        if (!slot) continue;
        // With five images and three saved characters, the last two get no record and are hidden;
        // a saved character whose record isn't found hides its image too.
        auto data = j < saved.size() ? RecordOf(saved[j]) : nullptr;
        if (data) slot->sprite = data->characterSaveIcon;
        slot->gameObject()->SetActive(data != nullptr);
    }
}

// Unlike the panel's fixed row, this list has no upper limit and no gaps: characters without a
// record are left out.
std::vector<std::shared_ptr<engine::Sprite>> QL_CalendarLastPlayedDataUI::GetLastPlayedChatacteIcon() const {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    auto record = QuickSave();
    if (!record || !record->characterSaveDataList) return icons;
    for (const auto& c : *record->characterSaveDataList)
        if (auto data = RecordOf(c)) icons.push_back(data->characterSaveIcon);
    return icons;
}

void QL_CalendarLastPlayedDataUI::StartBlinkingButtons() {
    SetBlinkAlpha(cursorImage, 1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
}

void QL_CalendarLastPlayedDataUI::StopBlinkingButtons() {
    SetBlinkAlpha(cursorImage, 0);
    // Either half of the blink may be the one waiting, so both handles are stopped.
    StopCoroutine(fadeInRoutine);
    StopCoroutine(fadeOutRoutine);
}

engine::Routine QL_CalendarLastPlayedDataUI::FadeInButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(cursorImage, 1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
    fadeInRoutine.Reset();
}

engine::Routine QL_CalendarLastPlayedDataUI::FadeOutButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(cursorImage, 0);
    fadeInRoutine = StartCoroutine(FadeInButton());
    // The next half is already running under its own handle; this one is dropped because its
    // routine ends here.
    fadeOutRoutine.Reset();
}
