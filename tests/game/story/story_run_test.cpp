// The whole story played headless by the scripted player: each run matches its committed
// transcript, and together the runs reach every day and every outcome block of every order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/content/QL_ContentLibrary.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using P = ScriptedPlayer::Policy;

std::string TranscriptPath(const std::string& name) {
    return std::string(NIGHTCAFE_ASSETS_DIR) + "/../tests/game/story/transcripts/" + name + ".txt";
}

ScriptedPlayer::Result PlayAll(P policy, uint32_t seed = 1, int firstDay = 0) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    auto result = ScriptedPlayer(policy, seed).Play(firstDay);
    EXPECT_FALSE(world.log.Contains(engine::LogLevel::Error, "")) << ScriptedPlayer::PolicyName(policy);
    QL_Static::ResetForTests();
    return result;
}

// Compares with the committed transcript; NIGHTCAFE_UPDATE_TRANSCRIPTS=1 writes it instead.
void Compare(const std::string& name, const ScriptedPlayer::Result& r) {
    std::string text;
    for (const auto& line : r.transcript) text += line + "\n";
    const std::string path = TranscriptPath(name);
    if (std::getenv("NIGHTCAFE_UPDATE_TRANSCRIPTS")) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no transcript " << path << " (run with NIGHTCAFE_UPDATE_TRANSCRIPTS=1 to write it)";
    std::stringstream committed;
    committed << in.rdbuf();
    std::istringstream a(committed.str()), b(text);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) break;
        ASSERT_EQ(moreA ? la : "<end>", moreB ? lb : "<end>") << name << " transcript differs at line " << line;
    }
}

TEST(StoryRun, EachPolicyPlaysAsItsTranscriptSays) {
    auto ordered = PlayAll(P::Ordered);
    Compare("ordered", ordered);
    EXPECT_EQ(ordered.daysPlayed, 13);
    EXPECT_TRUE(ordered.reachedEnding);
    EXPECT_TRUE(ordered.reachedTitle);  // through the after-credits block

    auto wrong = PlayAll(P::Wrong);
    Compare("wrong", wrong);
    EXPECT_TRUE(wrong.reachedBadEnding);
    EXPECT_LT(wrong.baristaPoints, QL_Static::BAD_ENDING_BARISTA_POINT);

    Compare("random7", PlayAll(P::Random, 7));
}

TEST(StoryRun, ThePoliciesTogetherReachEveryDayAndEveryOutcomeBlock) {
    std::set<std::string> outcomes, blocks;
    int days = 0;
    auto add = [&](const ScriptedPlayer::Result& r) {
        outcomes.insert(r.outcomeBlocks.begin(), r.outcomeBlocks.end());
        blocks.insert(r.blocksRun.begin(), r.blocksRun.end());
        days = std::max(days, r.daysPlayed);
    };
    for (P p : {P::Ordered, P::Second, P::Third, P::Wrong, P::Random}) add(PlayAll(p, 7));
    add(PlayAll(P::Wrong, 1, 9));  // wrong drinks from day 10, before the points run out
    std::set<std::string> all, shipped;
    {
        World world;
        ScriptedPlayer::SetUpNewGame("Kai");
        all = ScriptedPlayer::ReachableOutcomes();
        QL_Static::ResetForTests();
    }
    for (const auto& e : QL_ShippedContent().brewEvents)
        for (const auto& rule : e->branchingRules) shipped.insert(rule.targetBlock);
    // Every outcome block runs, but those no drink on the shelf can reach (their rules come after
    // others that always win first): the content's own doing, listed here so a change shows.
    std::string missing;
    for (const auto& b : shipped)
        if (!outcomes.count(b)) {
            missing += b + " ";
            EXPECT_FALSE(all.count(b)) << b << " can be reached but no policy reached it";
        }
    EXPECT_EQ(missing, "CorrectOrder2-1 NotSoCorrectOrder8-2 ");
    EXPECT_EQ(days, 13);
    std::printf("coverage: %zu blocks run, %zu of %zu outcome blocks (%zu reachable)\n", blocks.size(), outcomes.size(),
                shipped.size(), all.size());
}

}  // namespace
}  // namespace nc::test
