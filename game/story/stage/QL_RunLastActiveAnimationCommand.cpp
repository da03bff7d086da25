/*
 * Replays the saved animation on the pending character, if there is one with an animation object.
 * Saving is switched on again in either case, so the next RunAnimation records its animations, and
 * the flowchart then continues.
 */
#include "game/story/stage/QL_RunLastActiveAnimationCommand.h"

#include "engine/narrative/CommandFactory.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"

namespace {
engine::narrative::RegisterCommand<QL_RunLastActiveAnimationCommand> reg("QL_RunLastActiveAnimationCommand");
}

void QL_RunLastActiveAnimationCommand::OnEnter() {
    if (CharacterSpine* c = QL_Static::characterSpineSP.get())
        if (QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get()) object->RunLastActiveAnimation();
    QL_Static::saveLastAnimation = true;
    Continue();
}

void QL_RunLastActiveAnimationCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
}
