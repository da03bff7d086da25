// The station's chat balloon in the story scene: a line types at 0.6 s a character, counted in
// characters whatever their bytes.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "tests/game/story/story_fixture.h"

namespace {

using StationBalloon = nc::test::StoryScene;

TEST_F(StationBalloon, ALineTypesAtItsCharactersPace) {
    scene = scenes::BuildInGameScene();
    ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
    struct Case {
        const char* line;
        double seconds;  // characters x 0.6
    };
    for (const Case& c : {Case{"Plain tea", 9 * 0.6}, Case{"Cr\u00e8me br\u00fbl\u00e9e", 12 * 0.6}}) {
        SCOPED_TRACE(c.line);
        scene.station->SetChatBallonDialogue(c.line, true);
        const double start = engine::Time::time();
        ASSERT_TRUE(world.RunUntil([&] { return scene.station->chatBallonBrewingText->text == c.line; }, 60 * 30));
        EXPECT_NEAR(engine::Time::time() - start, c.seconds, 0.6);  // within the last character's time
    }
}

}  // namespace
