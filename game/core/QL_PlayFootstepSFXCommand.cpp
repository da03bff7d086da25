#include "game/core/QL_PlayFootstepSFXCommand.h"

#include "game/core/QL_AudioManager.h"
#include "game/core/QL_ScriptableCharacterData.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    QL_AudioCommandBase::Register<QL_PlayFootstepSFXCommand>("QL_PlayFootstepSFXCommand");
}

void QL_PlayFootstepSFXCommand::PlayAudio() {
    if (characterData) {
        std::string name;
        if (footstepType == FootstepType::comein)
            name = runningFootstep ? characterData->comeInRunEffect : characterData->comeInEffect;
        else if (footstepType == FootstepType::comeout)
            name = runningFootstep ? characterData->comeOutRunEffect : characterData->comeOutEffect;
        if (auto own = engine::AudioClips::Find(name)) clip = own;
    }
    if (QL_AudioManager* m = Manager("QL_PlayFootstepSFXCommand")) m->PlaySfx(clip, false, false, -1);
}

std::string QL_PlayFootstepSFXCommand::GetSummary() const {
    std::string who = characterData ? characterData->characterName : "";
    std::string type = footstepType == FootstepType::comein ? "comein"
                       : footstepType == FootstepType::comeout ? "comeout"
                                                                : std::to_string(static_cast<int>(footstepType));
    return "Play footstep " + who + " " + type;
}
