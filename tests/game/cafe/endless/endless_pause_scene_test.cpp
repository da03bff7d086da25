// The endless scene's own pause menu: the short panel, the scene's pause state, and the mode
// selection's title button quitting through it (the profile is written).
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

namespace nc::test {
namespace {

struct EndlessScenePause : EndlessScene {
    std::vector<QL_MenuSceneChange> changes;
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;
    void SetUp() override {
        QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
        QL_Static::activeSaveLoadFeature = true;
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        EndlessScene::SetUp();
    }
    void TearDown() override {
        EndlessScene::TearDown();
        QL_MenuSceneChange::changeScene = keep;
        QL_Static::currentScene.clear();
        QL_Static::activeSaveLoadFeature = false;
    }
};

TEST_F(EndlessScenePause, TheShortPanelPausesTheModeAndTheTitleButtonQuitsThroughIt) {
    auto* menu = QL_OptionsUIManager::Instance();
    ASSERT_NE(menu, nullptr);
    s.game->links.pauseMenu = menu;  // the fixture's stand-in out of the way
    EXPECT_EQ(menu->PanelInUse(), menu->inGamePausePanelDemo);
    EXPECT_EQ(menu->autoDialogueContent, nullptr);  // no dialogue to act on here
    Start(Mode::FREEBREW);
    menu->PauseGame();
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_MENU);
    EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    menu->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    const int written = QL_SaveLoadManager::ProfileFilesWritten();
    s.ui->backToMainMenuButton->onClick.Invoke();
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_GT(QL_SaveLoadManager::ProfileFilesWritten(), written);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
}

}  // namespace
}  // namespace nc::test
