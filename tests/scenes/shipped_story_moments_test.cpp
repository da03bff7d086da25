// Two moments of the shipped story a player meets only late or only at a show: the werewolf's
// fist on the counter when his drink is wrong (the cafe shakes, the pad shakes, the slam is heard)
// and the exhibition demo's last closing time, which ends on the to-be-continued screen and its
// thank-you instead of the next night.
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "scenes/InGameScene.h"
#include "tests/scenes/shipped_mixer.h"

namespace nc::test {
namespace {

struct ShippedStoryMoments : ShippedGame {
    static QL_GameManager& Game() { return *QL_GameManager::Instance(); }
    static std::string Line() {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
};

// Night 11: Werebrannoc's "Brannoc Had" brewed wrong. His slam shakes the cafe's camera for a
// moment and puts it back where it was, rumbles the pad and plays the slam over a growl; his line
// then waits for the player as any other.
TEST_F(ShippedStoryMoments, AWrongDrinkMakesWerebrannocSlamTheCounter) {
    Do("attach pad XboxOne");
    ContinueFrom(10, "WrongOrder11-4", 0, false);
    if (HasFatalFailure()) return;
    Mixer& mixer = Mixer::On();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    float farthest = 0, strongest = 0;
    bool moved = false;
    engine::Vector3 rest{};
    // The cut-in, his slam as he comes back to the counter, and his line.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const engine::Vector3 before = camera->transform().position();
        world.Step();
        const engine::Vector3 now = camera->transform().position();
        strongest = std::max(strongest, engine::Input::ActiveDevice().vibrationIntensity());
        if (Mixer::Has(mixer.started, "WerewolfSlam") && !moved) {
            rest = before;  // where the camera stood when the fist came down
            moved = true;
        }
        if (moved) farthest = std::max(farthest, std::hypot(now.x - rest.x, now.y - rest.y));
    }
    EXPECT_TRUE(Mixer::Has(mixer.started, "WerewolfSlam")) << Mixer::Text(mixer.started);
    EXPECT_TRUE(Mixer::Has(mixer.started, "WerewolfGrowl1") || Mixer::Has(mixer.started, "WerewolfGrowl2"))
        << Mixer::Text(mixer.started);
    EXPECT_GT(farthest, 0.02f);  // the shake is seen
    EXPECT_FLOAT_EQ(strongest, 1.0f);
    EXPECT_FLOAT_EQ(engine::Input::ActiveDevice().vibrationIntensity(), 0.0f);  // and stops
    const engine::Vector3 after = camera->transform().position();
    EXPECT_NEAR(after.x, rest.x, 1e-4f);
    EXPECT_NEAR(after.y, rest.y, 1e-4f);
    // The line waits on screen until the player reads on.
    EXPECT_EQ(Now(), State::IN_DIALOGUE);
    const std::string said = Line();
    ASSERT_FALSE(said.empty());
    Do("press pad A", 30);
    world.RunFor(2.0);
    EXPECT_NE(Line(), said);
}

// The exhibition build, in its Demo mode, on the desktop.
struct ShippedDemo : ShippedStoryMoments {
    QL_ExpoBuildManager::BootOption was = QL_ExpoBuildManager::bootOption;
    void SetUp() override {
        QL_ExpoBuildManager::bootOption = {true, false, QL_ExpoBuildManager::BuildMode::Demo};
        ShippedStoryMoments::SetUp();
    }
    void TearDown() override {
        ShippedStoryMoments::TearDown();
        QL_ExpoBuildManager::bootOption = was;
    }
};

// The demo holds its first nights only: the last one's closing time shows the to-be-continued
// screen, whose button leads to the thank-you with the desktop's wish-list panel, and that one's
// button to the title, by pad, keys or mouse.
TEST_F(ShippedDemo, TheDemosLastClosingTimeIsToBeContinued) {
    const int last = scenes::DEMO_NIGHTS;  // the demo's last night, counted from 1
    struct Case {
        const char* how;
        const char* press;  // presses the screen's button; none: a click on it
    };
    const Case cases[] = {{"pad", "press pad A"}, {"keyboard", "press Return"}, {"mouse", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BackToTitle();
        if (c.how == std::string("pad")) Do("attach pad XboxOne");
        ContinueFrom(last - 1, "EndOfDay" + std::to_string(last), 0, true, QL_Static::SCENE_INGAME_DEMO);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(world.RunUntil([] { return Shown(Game().ToBeContinuedScreen); }, 60 * 20)) << Line();
        EXPECT_TRUE(Shown(Game().ToBeContinuedText));
        EXPECT_FALSE(Shown(Game().thankYouScreen));
        EXPECT_EQ(Game().GetGameState(), GameState::QUITGAME);
        EXPECT_TRUE(QL_Static::profileData->CheckUnlockedDay(last));  // the night counts as played
        world.RunFor(1.0);
        EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME_DEMO);  // no next night's cutscene
        if (c.press) Do(c.press);
        else Click(Game().ToBeContinuedButton->gameObject());
        ASSERT_TRUE(world.RunUntil([] { return Shown(Game().thankYouScreen); }, 180));
        EXPECT_FALSE(Shown(Game().ToBeContinuedText));
        EXPECT_TRUE(Shown(Game().dekstopThanksPanel));
        EXPECT_FALSE(Shown(Game().anotherThanksPanel));
        EXPECT_TRUE(Game().wishListUsButton->IsInteractable());
        world.RunFor(0.5);
        if (c.press) Do(c.press);
        else Click(Game().thankYouButton->gameObject());
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        world.RunFor(1.5);
        if (c.how == std::string("pad")) Do("detach pad");
    }
}

}  // namespace
}  // namespace nc::test
