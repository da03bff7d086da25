/*
 * Plays a footstep as a story command, choosing among a character's four clips by coming in or
 * going out and by running or not. The choice is stored in the command's own clip before it goes
 * to the audio manager.
 */
#include "game/core/QL_PlayFootstepSFXCommand.h"

#include "game/core/QL_AudioManager.h"
#include "game/core/QL_ScriptableCharacterData.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    QL_AudioCommandBase::Register<QL_PlayFootstepSFXCommand>("QL_PlayFootstepSFXCommand");
}

void QL_PlayFootstepSFXCommand::PlayAudio() {
    if (characterData) {
        engine::AudioClipPtr own;
        if (footstepType == FootstepType::comein)
            own = runningFootstep ? characterData->comeInRunEffect : characterData->comeInEffect;
        else if (footstepType == FootstepType::comeout)
            own = runningFootstep ? characterData->comeOutRunEffect : characterData->comeOutEffect;
        // A character without a clip for this movement leaves the command's own clip in place as
        // the fallback.
        if (own) clip = own;
    }
    if (QL_AudioManager* m = Manager("QL_PlayFootstepSFXCommand")) m->PlaySfx(clip, false, false, -1);
}

std::string QL_PlayFootstepSFXCommand::GetSummary() const {
    std::string who = characterData ? characterData->characterName : "";
    // A type outside the two known ones is shown as its number.
    std::string type = footstepType == FootstepType::comein ? "comein"
                       : footstepType == FootstepType::comeout ? "comeout"
                                                                : std::to_string(static_cast<int>(footstepType));
    return "Play footstep " + who + " " + type;
}
