/*
 * Speaks a list of lines one after the other: Show says the line at currentIndex and gives the say
 * dialog a callback that calls Show again. Once the index has passed the end, it returns to 0 and
 * onFinish runs. The opening and closing lists share this one index, so one monologue has to
 * finish before the other starts, and Init must have filled the lists first.
 */
#include "game/cafe/endless/QL_EndlessModeDialogManager.h"

#include "engine/narrative/SayDialog.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"

void QL_EndlessModeDialogManager::Init() {
    if (auto loc = QL_Static::localizer) {
        openingDialog = loc->OpeningEndlessModeDialogueLocalization();
        closingDialog = loc->ClosingEndlessModeDialogueLocalization();
    }
    openigDialogueLength = static_cast<int>(openingDialog.size());
    closingDialogueLength = static_cast<int>(closingDialog.size());
    currentIndex = 0;
}

bool QL_EndlessModeDialogManager::Show(const std::vector<std::string>& list, std::function<void()> onFinish) {
    if (auto* input = QL_ControllerInputManager::Instance())
        input->ChangeStateController(QL_ControllerInputManager::State::ENDLESS_DIALOGUE);
    if (currentIndex < 0 || currentIndex >= static_cast<int>(list.size())) {
        currentIndex = 0;
        if (onFinish) onFinish();
        return true;
    }
    // The index moves on before the line is said, so the callback finds the next one. With two
    // lines, the third call sees index 2 and finishes.
    const std::string line = list[static_cast<size_t>(currentIndex++)];
    auto* say = engine::narrative::SayDialog::GetSayDialog();
    if (!say) {
        // Nothing to say it in: the monologue still ends.
        currentIndex = 0;
        if (onFinish) onFinish();
        return true;
    }
    engine::narrative::SayDialog::SetActiveSayDialog(say);
    say->SetActive(true);
    auto profile = QL_Static::profileData;
    say->SetCharacterName(profile && QL_HasText(profile->profileName) ? *profile->profileName : QL_Static::PLAYERDEFAULT_NAME,
                          bartistaNameColor);
    const std::vector<std::string>* source = &list;
    say->Say(line, true, true, true, true, false, "", [this, source, onFinish] { Show(*source, onFinish); });
    return false;
}
