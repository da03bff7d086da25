#pragma once
// The story scene as the game builds it, over the shipped content and flowcharts, with recording
// stand-ins for the controller's neighbours and for scene changes.
#include <gtest/gtest.h>

#include "engine/narrative/Flowchart.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "scenes/InGameScene.h"
#include "scenes/SharedObjects.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/StoryLinksRecorder.h"
#include "tests/support/World.h"

namespace nc::test {

struct StoryScene : ::testing::Test {
    World world{1.0f / 30.0f};
    StoryLinksRecorder links;
    scenes::InGameScene scene;
    QL_ControllerInputManager* input = nullptr;
    std::vector<std::string> sceneChanges;
    std::function<void(const QL_StorySceneChange&)> keepChangeScene = QL_GameManager::changeScene;

    StoryScene() {
        // The input singleton as every scene gets it, keyboard hotkeys included.
        input = scenes::BuildInputManager()->GetComponent<QL_ControllerInputManager>();
        ScriptedPlayer::SetUpNewGame("Kai");
        QL_GameManager::changeScene = [this](const QL_StorySceneChange& c) { sceneChanges.push_back(c.scene); };
    }
    ~StoryScene() override {
        QL_GameManager::changeScene = keepChangeScene;
        QL_Static::ResetForTests();
    }
    QL_ProfileData& Profile() const { return *QL_Static::profileData; }
    QL_GameManager& Game() const { return *scene.game; }
    QL_SaveLoadInGameManager& Save() const { return *scene.save; }
    using InputStateT = QL_ControllerInputManager::State;
    InputStateT Input() const { return input->currentState; }

    // Builds the scene and runs its start-up to the end.
    void Build() {
        scene = scenes::BuildInGameScene();
        links.Install(*scene.game);
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
    }
    std::string Executing() const {
        std::string out;
        if (!Save().runningFlowchart) return "<none>";
        for (auto* b : Save().runningFlowchart->GetExecutingBlocks())
            out += (out.empty() ? "" : ",") + Save().runningFlowchart->GetName() + "/" + b->blockName;
        return out;
    }
};

}  // namespace nc::test
