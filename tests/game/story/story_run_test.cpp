// The whole story played headless by the scripted player: each run matches its committed
// transcript, and together the runs reach every day and every outcome block of every order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using Policy = ScriptedPlayer::Policy;

std::string TranscriptPath(const std::string& name) {
    return std::string(NIGHTCAFE_ASSETS_DIR) + "/../tests/game/story/transcripts/" + name + ".txt";
}

ScriptedPlayer::Result PlayAll(Policy policy, uint32_t seed = 1, int firstDay = 0) {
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
    auto ordered = PlayAll(Policy::Ordered);
    Compare("ordered", ordered);
    EXPECT_EQ(ordered.daysPlayed, 13);
    EXPECT_TRUE(ordered.reachedEnding);
    EXPECT_TRUE(ordered.reachedTitle);  // through the after-credits block
    // Every drink as ordered: each arc of the cast ends well; the barista's secrets need a replay.
    for (const char* arc : {"odalysArc", "osricBrannocArc", "mirelCorrinArc", "nerineHollisArc", "zephanArc",
                            "lisetteAnselmArc"})
        EXPECT_EQ(ordered.arcEndings[arc], "GOOD") << arc;
    EXPECT_EQ(ordered.arcEndings["baristaSecretArc"], "NORMAL");

    auto wrong = PlayAll(Policy::Wrong);
    Compare("wrong", wrong);
    EXPECT_TRUE(wrong.reachedBadEnding);
    EXPECT_LT(wrong.baristaPoints, QL_Static::BAD_ENDING_BARISTA_POINT);

    auto random = PlayAll(Policy::Random, 7);
    Compare("random7", random);
    EXPECT_TRUE(random.reachedBadEnding);  // a careless barista loses the cafe on the last night
}

// The game's own story commands (their names begin "QL_").
std::set<std::string> CommandsOfTheStory() {
    std::set<std::string> out;
    for (const auto& name : engine::narrative::CommandFactory::Names())
        if (name.rfind("QL_", 0) == 0) out.insert(name);
    return out;
}

TEST(StoryRun, EveryStoryCommandIsUsedInSomeShippedFlowchart) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    std::set<std::string> used;
    auto* holder = engine::GameObject::Create("Flowcharts");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(NIGHTCAFE_ASSETS_DIR) + "/flowcharts")) {
        auto* fc = engine::narrative::LoadFlowchartObject(entry.path().filename().string(), holder);
        ASSERT_NE(fc, nullptr) << entry.path();
        for (const auto& b : fc->Blocks())
            for (const auto& c : b->CommandList()) used.insert(c->TypeName());
    }
    std::string unused;
    for (const auto& name : CommandsOfTheStory())
        if (!used.count(name)) unused += name + " ";
    EXPECT_EQ(unused, "");
    engine::Destroy(holder);
    QL_Static::ResetForTests();
}

TEST(StoryRun, ThePoliciesTogetherReachEveryDayAndEveryOutcomeBlock) {
    std::set<std::string> outcomes, blocks, commands;
    int days = 0;
    auto add = [&](const ScriptedPlayer::Result& r) {
        outcomes.insert(r.outcomeBlocks.begin(), r.outcomeBlocks.end());
        blocks.insert(r.blocksRun.begin(), r.blocksRun.end());
        commands.insert(r.commandsRun.begin(), r.commandsRun.end());
        days = std::max(days, r.daysPlayed);
    };
    for (Policy p : {Policy::Ordered, Policy::Second, Policy::Third, Policy::Wrong, Policy::Random}) {
        auto r = PlayAll(p, 7);
        add(r);
        if (p == Policy::Second) {  // near misses all night long: every arc ends, but not well
            EXPECT_TRUE(r.reachedEnding);
            for (const char* arc : {"odalysArc", "osricBrannocArc", "mirelCorrinArc", "nerineHollisArc"})
                EXPECT_EQ(r.arcEndings[arc], "NORMAL") << arc;
        }
    }
    add(PlayAll(Policy::Wrong, 1, 9));  // wrong drinks from day 10, before the points run out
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
    // Every story command runs in some night of some policy.
    const auto story = CommandsOfTheStory();
    std::string notRun;
    size_t run = 0;
    for (const auto& name : story) {
        if (commands.count(name)) ++run;
        else notRun += name + " ";
    }
    // The reaction of a blocked phone (which ends by putting the pose back) runs because the
    // player reaches for the phone while the story has it blocked.
    EXPECT_EQ(notRun, "");
    std::printf("coverage: %zu blocks run, %zu of %zu outcome blocks (%zu reachable), %zu of %zu story commands run\n",
                blocks.size(), outcomes.size(), shipped.size(), all.size(), run, story.size());
}

TEST(StoryRun, ASecondPlaythroughOfAClearedGameOpensTheBaristasSecrets) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    auto first = ScriptedPlayer(Policy::Ordered).Play();
    ASSERT_TRUE(first.reachedTitle);
    ASSERT_TRUE(QL_Static::profileData->gameCleared);
    QL_Static::inGameDay = 0;
    auto second = ScriptedPlayer(Policy::Ordered).Play();
    EXPECT_TRUE(second.reachedTitle);
    for (const char* arc : {"baristaSecretArc", "baristaSecretArc2", "baristaSecretArc3", "baristaSecretArc4",
                            "baristaSecretArc5"})
        EXPECT_EQ(second.arcEndings[arc], "GOOD") << arc;
    EXPECT_TRUE(second.blocksRun.count("AfterCredits/AfterCredits-Post"));
    QL_Static::ResetForTests();
}

}  // namespace
}  // namespace nc::test
