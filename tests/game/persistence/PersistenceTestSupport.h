#pragma once
// A fresh game state for persistence tests: headless world with its own data folder, registry
// and achievement engine reset, saving on, two offered languages, store clients reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/store/GalaxyClient.h"
#include "engine/store/SteamClient.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_KeySettings.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/support/World.h"

namespace nc::test {

class PersistenceTest : public ::testing::Test {
protected:
    World world;

    void SetUp() override {
        QL_Static::ResetForTests();
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
        engine::store::GalaxyClient::ResetForTests();
        engine::store::SteamClient::ResetForTests();
        QL_KeySettings::Reload();
        QL_Static::activeSaveLoadFeature = true;
        QL_Static::languageList = {"English", "Japanese"};
    }

    // A platform manager with the given store flavour (the registered one).
    void SetFlavour(PCPlatform flavour) {
        if (!QL_PlatformManager::Instance()) {
            auto* go = engine::GameObject::Create("QL_PlatformManager");
            go->AddComponent<QL_PlatformManager>();
            world.Step();
        }
        QL_PlatformManager::Instance()->pcPlatform = flavour;
    }

    // A GOG manager whose client is initialised and signed in as the given user.
    GogGalaxyManager* SignInGog(uint64_t userId, int frames = 2) {
        engine::store::GalaxyClient::Get().options.userId = userId;
        auto* m = GogGalaxyManager::Instance();
        world.Step(frames);
        return m;
    }

    std::string DataDir() const { return world.DataDir(); }
};

}  // namespace nc::test
