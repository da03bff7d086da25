#pragma once
// Blocks the story phone (reaching for it plays the character's reaction block) or, when it is
// already blocked, frees it again; the pending reaction is kept in the registry for the quick
// save. Continues its block at once.
#include <functional>
#include <optional>
#include <string>

#include "engine/narrative/Command.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

class QL_ToggleBlockSmartPhoneCommand : public engine::narrative::Command {
public:
    // The remembered portrait animation of a character, as its portrait holds it.
    using Pose = QL_PhoneSceneLink::Pose;
    // Asked for the reacting character's pose in place of the stage's portrait (tools and
    // tests). Unset: the pose of the character's portrait on stage; a character with no
    // portrait yet is recorded with an empty pose.
    static inline std::function<std::optional<Pose>(const std::string& characterKey)> portraitPose;

    std::string description;
    std::string blockToExecute;
    std::string character;  // the reacting character's key

    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};
