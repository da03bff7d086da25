// The whole story to its end: every arc's ending in the ending cutscene, the credits roll, and
// the end-game credit cards of the after-credits block.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"
#include "scenes/InGameScene.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

TEST(StoryEnding, TheScriptedPlayerReachesEveryArcsEndingAndTheCredits) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    auto r = ScriptedPlayer(ScriptedPlayer::Policy::Ordered).Play();
    ASSERT_TRUE(r.reachedEnding);
    // The order matters, since entry i of the player's result is compared with entry i here.
    const std::vector<std::string> arcs = {"nerineHollisArc", "odalysArc", "osricBrannocArc",
                                           "mirelCorrinArc", "zephanArc", "lisetteAnselmArc"};
    ASSERT_EQ(r.endingArcs.size(), arcs.size());
    // A match at position 0 means that the entry starts with the arc key. The added space makes
    // the whole key match, so a longer key with the same beginning is refused.
    for (size_t i = 0; i < arcs.size(); ++i) EXPECT_EQ(r.endingArcs[i].rfind(arcs[i] + " ", 0), 0u) << r.endingArcs[i];
    EXPECT_TRUE(r.reachedCredits);
    EXPECT_EQ(r.creditCards, 4);
    EXPECT_TRUE(r.reachedTitle);
    // There is no fixture here to clear the static registry, so the test does it before the next
    // one starts.
    QL_Static::ResetForTests();
}

TEST(StoryEnding, ACreditCommandPastTheLastCreditTextShowsTheThankYouScreenAndGoesOn) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    // The texts come from the game's default folder, so the four cards expected below depend on
    // the shipped credit texts.
    engine::Localization::LoadFolder(engine::Localization::DefaultFolder());
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    scenes::InGameScene scene = scenes::BuildInGameScene();
    world.Step();
    auto* cards = QL_CreditsEndGameManager::Instance();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->listCount, 4);
    // With four cards the valid indices are 0 to 3, so 4 is the first one past the end.
    cards->creditIdx = cards->listCount;  // every card shown
    auto* go = engine::GameObject::Create("Cards");
    auto* fc = go->AddComponent<engine::narrative::Flowchart>();
    std::vector<engine::narrative::ContentProblem> problems;
    // The second command waits 100 s to keep the block executing, so there is still an active
    // command to look at after the credit command has finished.
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        R"({ "name": "Cards", "blocks": [ { "name": "Main", "commands": [
               { "id": 1, "type": "QL_CreditFade", "description": "last" },
               { "id": 2, "type": "Wait", "duration": 100 } ] } ] })",
        "cards.json", *fc, problems));
    ASSERT_TRUE(fc->ExecuteBlock("Main"));
    world.RunFor(1.5);
    EXPECT_TRUE(scene.game->thankYouShown);
    EXPECT_EQ(fc->FindBlock("Main")->ActiveCommand()->itemId, 1);  // the command's own 4 s wait
    // The total is now 4.5 s, past the 4 s wait, so the block must have moved on to the second
    // command. At 1.5 s it was still on the first.
    world.RunFor(3);
    EXPECT_EQ(fc->FindBlock("Main")->ActiveCommand()->itemId, 2);
    QL_Static::ResetForTests();
}

}  // namespace
}  // namespace nc::test
