/*
 * Registers a story command that switches the music app's maintenance state to its opposite and
 * then lets the story go on.
 */
#include "game/phone/QL_MaintenanceMusicAppCommand.h"

#include "engine/narrative/CommandFactory.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/story/links/QL_PhoneLink.h"

namespace {
engine::narrative::RegisterCommand<QL_MaintenanceMusicAppCommand> reg("QL_MaintenanceMusicAppCommand");
}

void QL_MaintenanceMusicAppCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
}

void QL_MaintenanceMusicAppCommand::OnEnter() {
    // If the link, phone or app is absent, nothing is toggled, yet Continue still runs, so the
    // story does not stall.
    if (QL_PhoneLink* phone = QL_PhoneSceneLink::story ? QL_PhoneSceneLink::story->StoryPhone() : nullptr)
        if (QL_MusicApp* app = phone->MusicApp()) app->SetAppMaintenance(!app->IsUnderMaintenance());
    Continue();
}
