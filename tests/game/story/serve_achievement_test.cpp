// The wrong-brew achievement follows the outcome the story really reached: a right drink leaves
// it locked, a wrong one unlocks it, over the shipped day 1 played by the scripted player.
#include <gtest/gtest.h>

#include "game/content/QL_ContentLibrary.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

// Day 1 brewed right (every order's first rule) reaches no wrong outcome; brewed by each
// order's last rule it reaches one at the first order.
TEST(ServeAchievement, WrongBrewUnlocksOnlyWhenAWrongOrderOutcomeRan) {
    using P = ScriptedPlayer::Policy;
    const struct {
        P policy;
        bool unlocked;
    } cases[] = {{P::Ordered, false}, {P::Wrong, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ScriptedPlayer::PolicyName(c.policy));
        World world;
        QL_AchievementManager::ResetForTests();
        ScriptedPlayer::SetUpNewGame("Kai");
        // The achievement list as the boot sets it up for the active profile.
        QL_AchievementManager::achievementDataList = QL_ShippedContent().achievements;
        QL_AchievementManager::InitAchievementData();
        QL_AchievementManager::UpdateAchievmentCurrentProfileData();
        ASSERT_TRUE(QL_Static::profileData);
        EXPECT_FALSE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_WRONG_BREW_FIRST_TIME"));
        const auto result = ScriptedPlayer(c.policy).Play(0, 1);
        bool wrongRan = false;
        for (const auto& block : result.outcomeBlocks) wrongRan |= block.find("WrongOrder") != std::string::npos;
        EXPECT_EQ(wrongRan, c.unlocked);
        ASSERT_TRUE(QL_Static::profileData);
        EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_BREW_FIRST_TIME"));
        EXPECT_EQ(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_WRONG_BREW_FIRST_TIME"), c.unlocked);
        QL_Static::ResetForTests();
        QL_AchievementManager::ResetForTests();
    }
}

}  // namespace
}  // namespace nc::test
