/*
 * Toggles the block on the story's phone from a narrative command. An unblocked phone is blocked
 * with the given block name, and a record of the character, the block and the pose is stored in
 * QL_Static; a blocked phone is freed and the record dropped. Each path ends in Continue, so the
 * narrative goes on even when there is no story phone.
 */
#include "game/phone/QL_ToggleBlockSmartPhoneCommand.h"

#include <memory>

#include "engine/narrative/CommandFactory.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/story/links/QL_PhoneLink.h"

namespace {
engine::narrative::RegisterCommand<QL_ToggleBlockSmartPhoneCommand> reg("QL_ToggleBlockSmartPhoneCommand");
}  // namespace

void QL_ToggleBlockSmartPhoneCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    blockToExecute = args.String("blockToExecute");
    character = args.String("character");
}

void QL_ToggleBlockSmartPhoneCommand::OnEnter() {
    QL_PhoneSceneLink* story = QL_PhoneSceneLink::story;
    QL_PhoneLink* phoneLink = story ? story->StoryPhone() : nullptr;
    if (!phoneLink) {
        Continue();
        return;
    }
    QL_PhoneLink& phone = *phoneLink;
    if (!phone.IsBlocked()) {
        phone.BlockPhone(blockToExecute);
        auto reaction = std::make_shared<QL_CharacterSmartPhoneReaction>();
        std::string id;
        std::optional<Pose> stagePose;
        const bool onStage = story->FindReactingCharacter(character, id, stagePose);
        // The character's id as the stage saves it, not its shown name: the name changes with
        // the language, and the quick save must find the character in whatever language it is
        // continued.
        reaction->characterName = onStage ? id : character;
        reaction->blockName = blockToExecute;
        // Where portraitPose is set its answer is final: if it finds no pose, stagePose is not
        // tried and the warning branch runs.
        std::optional<Pose> pose = portraitPose ? portraitPose(character) : stagePose;
        if (pose) {
            reaction->lastActiveAnimation = pose->animation;
            reaction->lastActiveID = pose->track;
            reaction->loopLastActive = pose->loop;
        } else {
            engine::Log::Warning("phone reaction of '" + character +
                                 "': the character has no portrait on stage; no pose is kept");
            reaction->lastActiveAnimation = std::string();
        }
        // Stored only once it is completely filled in, with or without a pose.
        QL_Static::smartPhoneReactionData = reaction;
    } else {
        phone.UnblockPhone();
        // Dropped together with the block, since the record would otherwise outlive the block it
        // describes.
        QL_Static::smartPhoneReactionData = nullptr;
    }
    Continue();
}
