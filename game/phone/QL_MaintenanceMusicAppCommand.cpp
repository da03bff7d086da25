#include "game/phone/QL_MaintenanceMusicAppCommand.h"

#include "engine/narrative/CommandFactory.h"
#include "game/phone/QL_MusicApp.h"
#include "game/story/controller/QL_GameManager.h"

namespace {
engine::narrative::RegisterCommand<QL_MaintenanceMusicAppCommand> reg("QL_MaintenanceMusicAppCommand");
}

void QL_MaintenanceMusicAppCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
}

void QL_MaintenanceMusicAppCommand::OnEnter() {
    if (auto* game = QL_GameManager::Instance())
        if (QL_MusicApp* app = game->Phone().MusicApp()) app->SetAppMaintenance(!app->IsUnderMaintenance());
    Continue();
}
