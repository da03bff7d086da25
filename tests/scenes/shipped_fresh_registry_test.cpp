// Tests run one after another in one process, and each begins with the game's registry as a
// fresh start of the program finds it: after a played night, and with every field changed
// besides, the reset brings back each value the program started with.
#include <string>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_Static.h"
#include "tests/scenes/shipped_game_fixture.h"
#include "tests/support/RegistryState.h"

namespace nc::test {
namespace {

struct FreshRegistryAfterPlay : ShippedGame {
    // The fields named whose values differ between the two states, with both values.
    static std::string Differences(const RegistryState& got, const RegistryState& want) {
        std::string out;
        for (const auto& [name, value] : want) {
            auto it = got.find(name);
            const std::string had = it == got.end() ? "(missing)" : it->second;
            if (had != value) out += name + ": " + had + " instead of " + value + "\n";
        }
        return out;
    }
};

TEST_F(FreshRegistryAfterPlay, AResetBringsBackEveryStartValue) {
    EnterStory();
    world.RunFor(1.0);
    // What the night leaves behind.
    const RegistryState played = DescribeRegistry();
    EXPECT_EQ(played.at("currentScene"), "\"InGameScene\"");
    EXPECT_EQ(played.at("haveBeenInitialized"), "true");
    EXPECT_NE(played.at("ingredientList"), FreshRegistry().at("ingredientList"));
    EXPECT_NE(played.at("profileData"), FreshRegistry().at("profileData"));
    // The phone's player shuffled its songs from the run's music sequence.
    EXPECT_NE(played.at("musicShuffleRandom"), FreshRegistry().at("musicShuffleRandom"));

    // And what no night changes, changed all the same.
    QL_Static::fromSplashScreen = true;
    QL_Static::saveLastAnimation = false;
    QL_Static::PLAYERDEFAULT_NAME = "Someone";
    QL_Static::socialMediaLockedStatusLocalization.push_back("locked");
    QL_Static::characterDataFirstTimeUnlock.push_back(nullptr);
    QL_Static::predefinedDrinkFirstTimeUnlock.push_back(nullptr);
    QL_Static::galleyDataFirstTimeUnlock.push_back(nullptr);
    QL_Static::activeSaveLoadFeature = true;
    QL_Static::showEnding = 1;
    QL_Static::startBlockName = "Chapter1-2";
    QL_Static::firstInGameDate = QL_Static::MakeDateTime(2021, 1, 1);
    QL_Static::dateFormat = "dd/MM/yyyy";
    QL_Static::currentPlatform = QL_Static::Platform::SWITCH;
    QL_Static::stateData = std::make_shared<QL_SaveStateData>();
    QL_Static::isFirstPlay = true;
    QL_Static::drmFreeLoad = true;
    QL_Static::loadDialogueLocalizationFromFile = true;
    QL_Static::smartPhoneReactionData->lastActiveID = 4;
    QL_Static::musicSongAdded = true;
    QL_Static::userSettingsData->autoDialogue = true;

    engine::Engine::Reset();
    QL_Static::ResetForTests();
    EXPECT_EQ(Differences(DescribeRegistry(), FreshRegistry()), "");
}

}  // namespace
}  // namespace nc::test
