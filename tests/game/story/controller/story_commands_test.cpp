// The story's affection, arc and unlock commands as a flowchart file names them.
#include <gtest/gtest.h>

#include "engine/narrative/FlowchartLoader.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_StoryCommands.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

// Loads a one-block flowchart from JSON text into a live Flowchart component, so each test drives
// the commands by their type names and then reads the profile or the reported problems. The new
// game comes first in the constructor, and the static state it leaves is reset after each test.
struct StoryCommands : ::testing::Test {
    // Declared first, so it exists before the constructor body creates objects and outlives the
    // destructor body.
    World world;
    engine::narrative::Flowchart* fc = nullptr;
    std::vector<engine::narrative::ContentProblem> problems;
    StoryCommands() {
        ScriptedPlayer::SetUpNewGame("Kai");
        engine::GameObject::Create("Dialogue")->AddComponent<QL_DialogueManager>();
        fc = engine::GameObject::Create("Day3")->AddComponent<engine::narrative::Flowchart>();
    }
    ~StoryCommands() override { QL_Static::ResetForTests(); }
    // Takes the bare contents of the commands array: objects separated by commas, with no trailing
    // comma. Problems are cleared on entry, so after several loads the list holds just those of
    // the latest.
    bool Load(const std::string& commands) {
        problems.clear();
        return engine::narrative::LoadFlowchartText(
            R"({"name": "Day3", "variables": [{"key": "affection", "type": "integer", "value": 0}],
                "blocks": [{"name": "Run", "commands": [)" + commands + "]}]}",
            "day3.json", *fc, problems);
    }
};

TEST_F(StoryCommands, AffectionArcsAndUnlocksReachTheProfile) {
    ASSERT_TRUE(Load(R"(
        {"id": 1, "type": "QL_UnlockCharacterCommand", "character": "Hollis", "descriptionKeys": [0, 2]},
        {"id": 2, "type": "QL_RaiseAffectionCommand", "character": "Hollis", "raiseBy": 4, "description": "a tip"},
        {"id": 3, "type": "QL_ReadAffectionCommand", "character": "Hollis"},
        {"id": 4, "type": "QL_StoryArcFlagCommand", "storyArc": "NerineHollisArcGoodEnding"},
        {"id": 5, "type": "QL_UnlockGalleryCommand", "unlockKey": "GalleryProfileMirel"},
        {"id": 6, "type": "QL_ChangePhotoProfileCharacterCommand", "character": "Hollis", "photoProfieIndex": 2})"));
    // Days count from zero here, so 2 goes with the flowchart Day3 and the order key Brew3-1.
    QL_Static::inGameDay = 2;
    QL_DialogueManager::Instance()->affectionCalculationBoundKey = "Brew3-1";  // after the day's first order
    // Read before the block runs; taken afterwards, the base would already contain the raise and
    // the sum below would count it twice.
    const int base = QL_Static::GetCharacterAffection(2, "Hollis", "Brew3-1", true);
    // The world is not stepped before the checks, so all six commands have to finish within this
    // call.
    ASSERT_TRUE(fc->ExecuteBlock("Run"));
    auto& profile = *QL_Static::profileData;
    auto hollis = profile.GetCharacterDataById("Hollis");
    ASSERT_TRUE(hollis);
    EXPECT_TRUE(hollis->introducedSelf);
    EXPECT_EQ(hollis->unlockedDescriptionIndex, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(hollis->photoProfileSocialMediaIndex, 2);
    // The raise also adds to the barista's points: from 0 in a new game, raiseBy 4 gives 4.
    EXPECT_EQ(profile.baristaPoint, 4);
    // The raise is keyed after that order, so the read counts it.
    EXPECT_EQ(fc->GetIntegerVariable("affection"), base + 4);
    // The single name NerineHollisArcGoodEnding in the command selects both the arc and its ending
    // status.
    EXPECT_EQ(profile.GetStoryArcData("nerineHollisArc")->endingStatus, ArcEndingStatus::GOOD);
    EXPECT_TRUE(profile.CheckGalleryUnlocked("GalleryProfileMirel"));
    // Index 3 is the fourth command, id 4; the list counts from zero.
    auto* arc = dynamic_cast<QL_StoryArcFlagCommand*>(fc->FindBlock("Run")->CommandList()[3].get());
    EXPECT_EQ(arc->GetSummary(), "mark nerineHollisArc as GOOD");
}

TEST_F(StoryCommands, UnknownRecordsAreReportedWhenTheFileLoads) {
    EXPECT_FALSE(Load(R"({"id": 1, "type": "QL_CustomBranchingCommand", "customBranchSO": "CustomBranchNowhere"})"));
    EXPECT_FALSE(Load(R"({"id": 1, "type": "QL_StoryArcFlagCommand", "storyArc": "NoSuchEnding"})"));
    EXPECT_FALSE(Load(R"({"id": 1, "type": "QL_RaiseAffectionCommand", "character": "Nobody", "raiseBy": 1})"));
    // A branch whose target blocks the file lacks.
    EXPECT_FALSE(Load(R"({"id": 1, "type": "QL_CustomBranchingCommand", "customBranchSO": "CustomBranch8-Zephan"})"));
    // Holds the problems of the last load alone, the branch command, so the missing block's name
    // must come from there.
    std::string all;
    for (const auto& p : problems) all += p.ToString() + "\n";
    EXPECT_NE(all.find("Chapter8-4-MilkyWay"), std::string::npos) << all;
}

}  // namespace
}  // namespace nc::test
