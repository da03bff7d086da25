#include "game/phone/QL_ToggleBlockSmartPhoneCommand.h"

#include <memory>

#include "engine/narrative/CommandFactory.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/story/QL_GameManager.h"

namespace {
engine::narrative::RegisterCommand<QL_ToggleBlockSmartPhoneCommand> reg("QL_ToggleBlockSmartPhoneCommand");
}

void QL_ToggleBlockSmartPhoneCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    blockToExecute = args.String("blockToExecute");
    character = args.String("character");
}

void QL_ToggleBlockSmartPhoneCommand::OnEnter() {
    auto* game = QL_GameManager::Instance();
    if (!game) {
        Continue();
        return;
    }
    QL_PhoneLink& phone = game->Phone();
    if (!phone.IsBlocked()) {
        phone.BlockPhone(blockToExecute);
        auto reaction = std::make_shared<QL_CharacterSmartPhoneReaction>();
        // The character's id, not its shown name: the name changes with the language, and the
        // quick save must find the character again in whatever language it is continued.
        reaction->characterName = character;
        reaction->blockName = blockToExecute;
        std::optional<Pose> pose = portraitPose ? portraitPose(character) : std::nullopt;
        if (pose) {
            reaction->lastActiveAnimation = pose->animation;
            reaction->lastActiveID = pose->track;
            reaction->loopLastActive = pose->loop;
        } else {
            engine::Log::Warning("phone reaction of '" + character +
                                 "': the character has no portrait on stage; no pose is kept");
            reaction->lastActiveAnimation = std::string();
        }
        QL_Static::smartPhoneReactionData = reaction;
    } else {
        phone.UnblockPhone();
        QL_Static::smartPhoneReactionData = nullptr;
    }
    Continue();
}
