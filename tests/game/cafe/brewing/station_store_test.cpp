// A served drink that completes an achievement, served by the player's own key: the store is
// told at once and its file goes to the file writer, so the serve's frame never waits for the
// disk.
#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/FileWriter.h"
#include "engine/ui/UIInputProcessor.h"
#include "engine/platform/Files.h"
#include "engine/store/GalaxyClient.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "tests/game/cafe/brewing/station_fixture.h"
#include "tests/support/FileFlushGate.h"

namespace nc::test {
namespace {

using State = QL_ControllerInputManager::State;
constexpr const char* kFirstServe = "ACH_FIRST_SERVE";

// The recorder stands for a story controller that owns this station, so its keys reach it.
struct OwnStationLink : BrewingLinkRecorder {
    QL_DrinkManager* StationDrinkManager() const override { return station; }
};

// The station with a signed-in store and one achievement, done at the first drink served.
struct StationWithStore : StationScene {
    std::string keepScene = QL_Static::currentScene;
    std::optional<OwnStationLink> own;  // taken up once the glass is brewed
    void SetUp() override {
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
        engine::store::GalaxyClient::ResetForTests();
        StationScene::SetUp();
        // The keys' and the pad's way to the buttons, as every scene has it.
        auto* keys = engine::GameObject::Create("UIInput")->AddComponent<engine::ui::UIInputProcessor>();
        keys->SetActions(scene.input->inputModule);
        engine::GameObject::Create("QL_PlatformManager")->AddComponent<QL_PlatformManager>();
        scene.world.Step();
        QL_PlatformManager::Instance()->pcPlatform = PCPlatform::GOG;
        QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
        GogGalaxyManager::Instance();
        scene.world.Step(2);
        ASSERT_TRUE(GogGalaxyManager::IsInitialized());
        auto first = std::make_shared<QL_AchievementData>();
        first->achievementId = kFirstServe;
        first->unlockCondition = {QL_AchievementConditionUnlockData(
            QL_GameStatisticType::SERVE_DRINK, "", false, "1", QL_AchievementConditionUnlockData::ActivationType::MORE_EQUAL)};
        QL_AchievementManager::achievementDataList = {first};
        QL_AchievementManager::InitAchievementPlatform();
        QL_AchievementManager::InitAchievementData();
        QL_AchievementManager::UpdateAchievmentCurrentProfileData();
        ASSERT_TRUE(QL_AchievementManager::achievementPlatform);
        QL_Static::currentScene = "InGameScene";
    }
    void TearDown() override {
        engine::platform::FileWriter::Shared().FinishAll();
        QL_Static::currentScene = keepScene;
        StationScene::TearDown();
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
        engine::store::GalaxyClient::ResetForTests();
    }
};

TEST_F(StationWithStore, TheServeThatCompletesAnAchievementLeavesItsFileToTheWriter) {
    auto& store = engine::store::GalaxyClient::Get();
    const std::string file = store.StatePath();
    Open();
    Brew({I::coffee, I::milk, I::milk});
    ASSERT_EQ(scene.input->currentState, State::VIEWING_GLASS);
    own.emplace();
    own->station = station;
    FileFlushGate gate;
    gate.Close();  // a frame that waited for the disk would never end
    ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
    scene.world.Step(2);
    ASSERT_TRUE(engine::Input::Headless().Do("press pad A"));
    scene.world.Step(2);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK), 1.0f);
    EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted(kFirstServe));
    std::string error;
    EXPECT_TRUE(store.GetAchievement(kFirstServe, &error)) << error;  // the store has been told
    EXPECT_EQ(store.State().achievements.count(kFirstServe), 0u);     // its file is on its way
    EXPECT_FALSE(engine::platform::FileExists(file));

    gate.Open();
    engine::platform::FileWriter::Shared().WaitWritten();
    scene.world.Step();
    EXPECT_TRUE(store.State().achievements.at(kFirstServe));
    const std::string text = engine::platform::ReadAllText(file).value_or("");
    EXPECT_NE(text.find(std::string("\"") + kFirstServe + "\": true"), std::string::npos) << text;
}

}  // namespace
}  // namespace nc::test
