// The screen fade of the narrative camera manager.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/narrative/CameraManager.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace camera_manager_test {
namespace {
using namespace engine;
using engine::narrative::CameraManager;

TEST(ScreenFade, CompletesAtItsTimeOrAtOnceOnGameOrRealTime) {
    nc::test::World world(0.1f);
    auto* cm = CameraManager::Instance();
    EXPECT_EQ(CameraManager::Instance(), cm);
    cm->SetScreenFadeTexture(CameraManager::CreateColorTexture(Color::black()));
    EXPECT_EQ(cm->ScreenFadeTexture()->width(), 32);
    int done = 0;
    cm->Fade(1, 0.9f, [&] { ++done; });
    world.Step(4);
    EXPECT_NEAR(cm->fadeAlpha(), 0.4f / 0.9f, 1e-4);
    world.Step(4);
    EXPECT_EQ(done, 0);
    world.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cm->FadeColor(), Color::black());

    cm->Fade(0, 0, [&] { ++done; });  // time 0: at once
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cm->fadeAlpha(), 0);

    // Paused game: a game-time fade waits, a real-time one finishes.
    Time::SetTimeScale(0);
    cm->Fade(1, 0.5f, [&] { ++done; });
    world.Step(10);
    EXPECT_EQ(done, 2);
    cm->useRealTime = true;
    world.Step(5);
    EXPECT_EQ(done, 3);
    Time::SetTimeScale(1);

    // A fade replaced mid-way still releases its caller.
    cm->Fade(0, 1, [&] { ++done; });
    cm->Fade(1, 1, [&] { done += 10; });
    EXPECT_EQ(done, 4);
}

}  // namespace

}  // namespace camera_manager_test
