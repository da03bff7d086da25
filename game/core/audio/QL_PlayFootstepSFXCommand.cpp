/*
 * Plays footsteps for a character through the audio manager, with the command registered by name
 * for use in flowcharts. ReadParameters keeps the character key and tries the registry at load;
 * PlayAudio tries again at entry if no record was found, then picks one of four clips from the
 * direction and the running flag.
 */
#include "game/core/audio/QL_PlayFootstepSFXCommand.h"

#include "engine/narrative/CommandFactory.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"

namespace {
engine::narrative::RegisterCommand<QL_PlayFootstepSFXCommand> regFootstep("QL_PlayFootstepSFXCommand");
}

void QL_PlayFootstepSFXCommand::PlayAudio() {
    // Runs only while no record is held: a hit stays in characterData and later plays skip the
    // registry, while a miss is looked up and warned about again on the next play.
    if (!characterData && !characterKey.empty()) {
        characterData = QL_Static::GetCharacterDataScriptableObject(characterKey);
        if (!characterData)
            engine::Log::Warning("audio: QL_PlayFootstepSFXCommand: unknown character '" + characterKey +
                                 "'; its own clip plays");
    }
    if (characterData) {
        engine::AudioClipPtr own;
        if (footstepType == FootstepType::comein)
            own = runningFootstep ? characterData->comeInRunEffect : characterData->comeInEffect;
        else if (footstepType == FootstepType::comeout)
            own = runningFootstep ? characterData->comeOutRunEffect : characterData->comeOutEffect;
        // A record without a clip for this exact pair leaves clip as it was. For example, comeout
        // with runningFootstep set and no comeOutRunEffect does not fall back to comeOutEffect.
        if (own) clip = own;
    }
    if (QL_AudioManager* m = Manager("QL_PlayFootstepSFXCommand")) m->PlaySfx(clip, false, false, -1);
}

std::string QL_PlayFootstepSFXCommand::GetSummary() const {
    std::string who = characterData ? characterData->characterName : "";
    // A value outside the two enumerators shows as its number.
    std::string type = footstepType == FootstepType::comein ? "comein"
                       : footstepType == FootstepType::comeout ? "comeout"
                                                                : std::to_string(static_cast<int>(footstepType));
    return "Play footstep " + who + " " + type;
}

void QL_PlayFootstepSFXCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    QL_AudioCommand::ReadParameters(args);
    characterKey = args.String("character");
    if (!characterKey.empty()) {
        characterData = QL_Static::GetCharacterDataScriptableObject(characterKey);
        // Before the boot has filled the cast (the content check) the key is looked up at entry.
        if (!characterData && !QL_Static::allCharacterDataList.empty())
            args.Error("unknown character '" + characterKey + "'");
    }
    std::string type = args.String("footstepType", "comein");
    if (type == "comein") footstepType = FootstepType::comein;
    else if (type == "comeout") footstepType = FootstepType::comeout;
    else args.Error("parameter 'footstepType' must be comein or comeout");
    runningFootstep = args.Bool("runningFootstep", false);
}
