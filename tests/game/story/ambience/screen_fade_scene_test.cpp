// The screen fades of the story's flowcharts against a scene change: the overlay outlives the
// scene, the fading command does not.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/narrative/CameraManager.h"
#include "engine/narrative/Flowchart.h"
#include "game/story/controller/QL_FadeCommands.h"
#include "scenes/Scenes.h"
#include "tests/game/story/story_fixture.h"

namespace {

using ScreenFadeScene = nc::test::StoryScene;

// Leaves the story scene for the daily cutscene a number of frames into a fade command of its
// flowchart: the command calls no one back, and the next scene is clear.
void LeaveMidFade(nc::test::World& world, std::unique_ptr<engine::narrative::Command> fade, int frames) {
    scenes::RegisterAll();
    engine::SceneManager::LoadScene(QL_Static::SCENE_INGAME);
    world.Step(2);
    ASSERT_NE(QL_GameManager::Instance(), nullptr);
    auto* chart = engine::FindFirstObjectByType<engine::narrative::Flowchart>();
    ASSERT_NE(chart, nullptr);
    bool continued = false;
    chart->AddBlock("Fade")->AddCommand(std::move(fade));
    ASSERT_TRUE(chart->ExecuteBlock("Fade", 0, [&] { continued = true; }));
    world.Step(frames);
    auto* overlay = engine::narrative::CameraManager::Instance();
    ASSERT_GT(overlay->fadeAlpha(), 0.0f);
    engine::SceneManager::LoadScene(QL_Static::SCENE_DAILYCUTSCENE_SCENE);
    world.Step(90);  // long past the fade's end
    EXPECT_FALSE(continued);
    EXPECT_EQ(overlay->fadeAlpha(), 0.0f);
    EXPECT_FALSE(overlay->IsFading());
}

TEST_F(ScreenFadeScene, AFadeToBlackCutShortByASceneChangeCallsNoOneBack) {
    LeaveMidFade(world, std::make_unique<QL_FadeInCommand>(), 20);
}

TEST_F(ScreenFadeScene, AnInterludeLeftInItsBlackHoldLeavesTheNextSceneClear) {
    LeaveMidFade(world, std::make_unique<QL_FadingCommand>(), 90);
}

}  // namespace
