// The game keeps its registries for the whole run: the tables the boot fills, the achievements,
// the store sign-in and the screens' input rows. A player's run fills them once; the tests run
// one after another in one process, and each begins with them as a fresh start of the program
// finds them, whatever the test before loaded, replaced or left half done.
#include <gtest/gtest.h>

#include "game/core/input/QL_InputRows.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "tests/support/RegistryState.h"

namespace nc::test {
namespace {

class FreshGameStateListener : public ::testing::EmptyTestEventListener {
    // What a fresh start holds, kept before any test changes it.
    void OnTestProgramStart(const ::testing::UnitTest&) override { FreshRegistry(); }
    void OnTestStart(const ::testing::TestInfo&) override {
        QL_Static::ResetForTests();
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
        QL_InputRows::RegisterScreens();
    }
};

const bool kFreshGameStateInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameStateListener);
    return true;
}();

}  // namespace
}  // namespace nc::test
