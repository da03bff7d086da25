/*
 * Checks two text rules: how a statistic type and an optional extra text join into one key, and
 * how a condition compares its stored target with a checked text. A condition takes its mission
 * key from the same join. Numbers and words go through one comparison, so the cases mix both.
 */
#include <gtest/gtest.h>

#include "game/persistence/QL_AchievementData.h"

using Activation = QL_AchievementConditionUnlockData::ActivationType;

TEST(GameStatisticKey, TypeNameAndAdditionalText) {
    EXPECT_EQ(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, ""), "SERVE_DRINK");
    EXPECT_EQ(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, "Survival"), "SERVE_DRINK_Survival");
    EXPECT_EQ(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::FINISH_DAY, "3"), "FINISH_DAY_3");
    QL_GameStatisticData data;
    // A fresh record has the type FINISH_DAY and no extra text, so its key ends without an
    // underscore.
    EXPECT_EQ(data.GameStatisticKey(), "FINISH_DAY");
    data.SetGameStatisticType(QL_GameStatisticType::UNLOCK_ALL_GALLERY);
    data.SetTargetAdditionalVarKey("Max");
    EXPECT_EQ(data.GameStatisticKey(), "UNLOCK_ALL_GALLERY_Max");
}

TEST(AchievementCondition, NumericAndTextComparisons) {
    struct Case {
        std::string target;
        Activation type;
        std::string check;
        bool expected;
    };
    const Case cases[] = {
        {"3", Activation::MORE_EQUAL, "3", true},  {"3", Activation::MORE_EQUAL, "2", false},
        {"3", Activation::MORE, "3", false},       {"3", Activation::LESS, "2.5", true},
        {"3", Activation::LESS_EQUAL, "3", true},  {"3", Activation::EQUAL, "3.0", true},
        {"3", Activation::NOT_EQUAL, "3", false},  {"Max", Activation::EQUAL, "Max", true},
        {"Max", Activation::EQUAL, "max", false},  {"Max", Activation::NOT_EQUAL, "Min", true},
        {"Max", Activation::MORE_EQUAL, "Max", false}, {"3", Activation::EQUAL, "three", false},
    };
    for (const auto& c : cases) {
        QL_AchievementConditionUnlockData condition(QL_GameStatisticType::SERVE_DRINK, "", false, c.target, c.type);
        // The checked value is the left operand: target "3" with LESS and "2.5" asks whether 2.5 <
        // 3. If a side is not a number, the test falls back to exact, case-sensitive text
        // equality, and an ordering such as MORE_EQUAL fails even for equal words.
        EXPECT_EQ(condition.CheckActivation(c.check), c.expected) << c.target << " vs " << c.check;
    }
    QL_AchievementConditionUnlockData textTarget(QL_GameStatisticType::SERVE_DRINK, "", false, "Max", Activation::EQUAL);
    // The numeric entry has no text to fall back on, so a word as target fails.
    EXPECT_FALSE(textTarget.CheckActivationNumber(1.0f));
}

TEST(AchievementCondition, DefaultsAndCopy) {
    QL_AchievementConditionUnlockData condition;
    EXPECT_EQ(condition.MissionKey(), "FINISH_DAY");
    EXPECT_TRUE(condition.IsOnOneRun());
    EXPECT_EQ(condition.MissionActivationType(), Activation::EQUAL);
    // Key and one-run flag differ from the defaults above, so a copy left at its defaults would
    // fail.
    QL_AchievementConditionUnlockData source(QL_GameStatisticType::PLAY_MUSIC, "x", false, "4", Activation::MORE);
    QL_AchievementConditionUnlockData copy(source);
    EXPECT_EQ(copy.MissionKey(), "PLAY_MUSIC_x");
    EXPECT_EQ(copy.TargetVarValue(), "4");
    EXPECT_FALSE(copy.IsOnOneRun());
}
