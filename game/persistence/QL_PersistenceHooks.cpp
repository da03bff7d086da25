// The save system answers start-up and the scene change through core's hooks.
#include "game/core/boot/QL_PersistenceHooks.h"

#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {
// The initialiser's side effect is the point: it registers the handlers during static
// initialisation, and the bool only gives that code a variable to run for.
[[maybe_unused]] const bool persistenceHooked = [] {
    auto& hooks = QL_PersistenceHooks::Get();
    hooks.initSaveSystem = [](const std::shared_ptr<QL_AchievementLibrarySO>& library) {
        // Without a library the list is set to an empty one, so nothing from an earlier call
        // stays. It is assigned before InitAchivment runs; keep that order.
        QL_AchievementManager::achievementDataList =
            library ? library->achievementDataList : decltype(QL_AchievementManager::achievementDataList){};
        QL_AchievementManager::InitAchivment();
        QL_SaveLoadManager::InitSaveDirectory();
    };
    hooks.loadSettings = &QL_SaveLoadManager::LoadSetting;
    hooks.createDefaultTemporaryProfile = &QL_SaveLoadManager::CreateDefaultTemporaryProfileData;
    hooks.createAndSaveSettings = &QL_SaveLoadManager::CreateAndSaveSettingData;
    hooks.sendPendingProfileWrite = &QL_SaveLoadManager::SendPendingProfileWrite;
    return true;
}();
}  // namespace
