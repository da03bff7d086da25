#include "game/phone/QL_ToggleBlockSmartPhoneCommand.h"

#include <memory>

#include "engine/narrative/CommandFactory.h"
#include "engine/platform/Unicode.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"
#include "game/story/controller/QL_GameManager.h"

namespace {
engine::narrative::RegisterCommand<QL_ToggleBlockSmartPhoneCommand> reg("QL_ToggleBlockSmartPhoneCommand");

// The stage's character of that key (the cast speaks under its key in lower case).
CharacterSpine* FindCharacter(const std::string& key) {
    if (key.empty()) return nullptr;
    if (CharacterSpine* c = CharacterSpine::GetCharacterSpineByName(key)) return c;
    return CharacterSpine::GetCharacterSpineByName(engine::unicode::ToLower(key));
}
}  // namespace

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
        CharacterSpine* spine = FindCharacter(character);
        if (spine) QL_Static::characterSpineSP = spine;
        // The character's id as the stage saves it, not its shown name: the name changes with
        // the language, and the quick save must find the character in whatever language it is
        // continued.
        reaction->characterName = spine ? spine->DialogueNameId() : character;
        reaction->blockName = blockToExecute;
        std::optional<Pose> pose;
        if (portraitPose) {
            pose = portraitPose(character);
        } else if (QL_CharacterSpineData* object = spine ? spine->SpineState().characterSpineObject.get() : nullptr) {
            pose = Pose{object->lastActiveAnimation, object->lastActiveID, object->loopLastActive};
        }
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
