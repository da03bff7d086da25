#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/nightcafe/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "scenes/Scenes.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using State = QL_ControllerInputManager::State;

struct TitleRun : nc::test::TitleBoot {
    void SetUp() override { Boot(false); }
};

// The script `make play` runs headless: the gate, a profile made by name entry, the options
// opened and closed on the menu, and the quit question answered yes.
TEST_F(TitleRun, DefaultScriptPassesTheGateAndQuits) {
    nightcafe::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Load(std::string(NIGHTCAFE_ASSETS_DIR) + "/input/title.input", error)) << error;
    engine::SceneManager::LoadScene(scenes::FirstScene());
    std::vector<State> states;
    for (int frame = 0; frame < 60 * 60 && !engine::Application::IsQuitRequested(); ++frame) {
        script.Run(frame * world.step());
        world.Step();
        if (states.empty() || states.back() != Now()) {
            states.push_back(Now());
            if (std::getenv("TRACE")) printf("%.2f s: state %d\n", frame * world.step(), int(Now()));
        }
    }
    std::string trace;
    for (auto s : states) trace += std::to_string(static_cast<int>(s)) + " ";
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << trace;
    auto contains = [&](State s) { return std::find(states.begin(), states.end(), s) != states.end(); };
    for (State s : {State::PRESS_ANY_KEY, State::SELECT_PROFILE, State::INPUT_NAME, State::MAIN_MENU,
                    State::OPTION_MAIN_MENU, State::POP_UP_CONFIRMATION})
        EXPECT_TRUE(contains(s)) << static_cast<int>(s) << " never reached: " << trace;
    auto profile = QL_SaveLoadManager::LoadProfileData(0);
    ASSERT_TRUE(profile) << trace;
    EXPECT_EQ(profile->profileName.value_or(""), "Mia");
    EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), "Mia");
    // The options were closed after one step of the effects volume: the file has it once the
    // writes on their way are done, as when the game quits.
    QL_SaveLoadManager::FlushPendingProfileWrite();
    auto settings = engine::platform::ReadAllText(world.DataDir() + "/Data/SettingsData");
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->find("\"sFXVolume\": 0.9"), std::string::npos) << *settings;
    std::string errors;
    for (const auto& l : world.log.Lines())
        if (l.level == engine::LogLevel::Error) errors += l.text + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
