// The game started again on a data folder where a profile write was killed half-way (the
// process gone at once, as by kill -9): the write's temporary file stood in the account's
// profile folder, which start-up did not sweep because the store names that folder only once it
// has signed in. Now the sweep follows the sign-in: by the time the title's profile selection is
// open, by the pad or by the keys and the mouse, nothing half-written is left, and the profile
// saved before the kill is the one its card shows and loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

namespace fs = std::filesystem;
using State = QL_ControllerInputManager::State;

struct ProfileRestart : nc::test::TitleBoot {
    void SetUp() override {}
    // The process gone and started again: nothing of the last run but its files.
    void Restart() {
        world.StartAgain();
        QL_Static::ResetForTests();
    }
    // The temporary files left in the save folders, by name.
    static std::vector<std::string> Leftovers() {
        std::vector<std::string> out;
        std::error_code ec;
        const fs::path root = engine::Application::persistentDataPath();
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().find(".tmp") != std::string::npos) out.push_back(it->path().string());
        return out;
    }
};

TEST_F(ProfileRestart, AWriteKilledHalfWayLeavesNothingBehindOnceTheStoreHasSignedIn) {
    const struct {
        const char* way;
        const char* attach;  // the device the player holds; none: the keys and the mouse
    } ways[] = {{"pad", "attach pad XboxOne"}, {"keys and mouse", nullptr}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // A first run saves Ann in slot 0; its next write of her file is killed half-way.
        Boot();
        QL_SaveLoadManager::CreateNewProfileData("Ann", 0, true);
        QL_SaveLoadManager::FlushPendingProfileWrite();
        const std::string file = QL_SaveLoadManager::ProfilePath(0);
        ASSERT_TRUE(engine::platform::FileExists(file)) << file;
        const std::string saved = *engine::platform::ReadAllText(file);
        const std::string half = file + ".tmp999999999_7";  // its writer's process is gone
        std::ofstream(half) << saved.substr(0, saved.size() / 2);
        Restart();

        // The game starts again on the same folder, and the player reaches profile selection.
        Boot();
        ASSERT_EQ(Now(), State::PRESS_ANY_KEY);
        if (way.attach) Press(way.attach);
        Press(way.attach ? "press pad A" : "press Return");
        world.RunFor(2.0);
        ASSERT_EQ(Now(), State::SELECT_PROFILE);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        EXPECT_EQ(*engine::platform::ReadAllText(file), saved);
        auto* card = QL_ProfileUIManager::Instance()->profileSlotUIList.at(0);
        EXPECT_FALSE(card->isEmpty);
        EXPECT_EQ(card->profileNameText->text, "Ann");

        // Her card loads her: by the pad (A on the card, A on load), or by two clicks.
        if (way.attach) Press("press pad A");
        else ClickOn(card->button->gameObject());
        world.RunFor(1.0);
        ASSERT_TRUE(card->isOpen);
        if (way.attach) Press("press pad A");
        else ClickOn(card->loadProfileButton->gameObject());
        world.RunFor(2.0);
        EXPECT_EQ(Now(), State::MAIN_MENU);
        ASSERT_TRUE(QL_Static::profileData);
        EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), "Ann");
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        Restart();
        std::error_code ec;
        fs::remove_all(fs::path(engine::Application::persistentDataPath()) / "Data", ec);
    }
}

}  // namespace
