#pragma once
// A character's footsteps coming in or going out; the character's own clip, when it has one,
// replaces the command's clip for the rest of the run.
#include <memory>
#include <string>

#include "game/core/audio/QL_AudioCommand.h"

class QL_ScriptableCharacterData;

class QL_PlayFootstepSFXCommand : public QL_AudioCommand {
public:
    enum class FootstepType : int { comein = 0, comeout = 1 };

    std::shared_ptr<QL_ScriptableCharacterData> characterData;
    FootstepType footstepType = FootstepType::comein;
    bool runningFootstep = false;
    // The character record's key from the flowchart file; looked up in the registry at entry
    // when the record was not there yet at load.
    std::string characterKey;

    void PlayAudio() override;
    std::string GetSummary() const override;
    // Adds "character" (a character key), "footstepType" ("comein" / "comeout") and
    // "runningFootstep" to the common parameters.
    void ReadParameters(engine::narrative::CommandArgs& args) override;

protected:
    bool HasClipSource() const override { return clip || characterData || !characterKey.empty(); }
};
