// What the phone, the counter newspaper, the pause menu, the calendar and the endless mode rely on
// of the story scene, in one walk through its contract.
#include "engine/narrative/FlowchartLoader.h"
#include "game/story/controller/QL_StoryCommands.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using G = GameState;

static_assert(static_cast<int>(G::DIALOGUE_INGAME) == 1 && static_cast<int>(G::SMART_PHONE) == 5 &&
              static_cast<int>(G::CLOSE_SMART_PHONE) == 13 && static_cast<int>(G::MENU_IN_GAME) == 14 &&
              static_cast<int>(G::RESUME_GAME) == 15 && static_cast<int>(G::CLOSE_SAVE_LOAD_IN_GAME) == 17 &&
              static_cast<int>(G::OPTIONS_INGAME) == 20 && static_cast<int>(G::LATTEART) == 22 &&
              static_cast<int>(G::QUITGAME) == 23 && static_cast<int>(G::ENDLESS_MODE_MENU) == 28 &&
              static_cast<int>(G::TWINNING) == 33);

struct StoryContract : StoryScene {};

TEST_F(StoryContract, ThePhoneNewspaperPauseMenuAndCalendarWorkThroughTheStoryScene) {
    QL_Static::activeSaveLoadFeature = true;
    QL_Static::inGameDay = 1;  // a later day opens on the counter newspaper
    links.newspaper.leaveAtOnce = false;
    Build();
    ASSERT_EQ(QL_GameManager::Instance(), scene.game);
    EXPECT_EQ(Game().saveLoadInGameManager, scene.save);
    EXPECT_EQ(Game().dialogueManager, scene.dialogue);
    EXPECT_EQ(Game().GetGameState(), G::DIALOGUE_INGAME);
    EXPECT_EQ(links.Count("newspaper.GenerateNewspaper"), 1u);

    // The paper's click: the day's chapter starts; the game state stays.
    input->ChangeStateController(S::READING_NEWSPAPER);
    links.newspaper.leave();
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    EXPECT_EQ(Executing(), "Day2/Chapter2-1");
    EXPECT_EQ(Game().GetGameState(), G::DIALOGUE_INGAME);
    world.Step();

    // The phone opens over dialogue and closes back to it after the frame.
    links.phone.remembered = S::IN_DIALOGUE;
    Game().ChangeGameState(G::SMART_PHONE);
    EXPECT_EQ(Input(), S::PHONE_HOME);
    Game().ChangeGameState(G::CLOSE_SMART_PHONE);
    world.Step();
    EXPECT_EQ(Input(), S::IN_DIALOGUE);

    // The pause menu remembers the input, freezes time, and its save records the running command.
    Game().ChangeGameState(G::MENU_IN_GAME);
    EXPECT_TRUE(Game().isOpeningMenu);
    EXPECT_EQ(links.pauseMenu.lastActiveState(), S::IN_DIALOGUE);
    auto* chapter = Save().runningFlowchart->FindBlock("Chapter2-1");
    Save().SaveGameState(false);
    ASSERT_TRUE(Profile().quickSaveData);
    EXPECT_EQ(Profile().quickSaveData->runningBlockName, "Chapter2-1");
    EXPECT_EQ(Profile().quickSaveData->runningCommandIdx, chapter->ActiveCommandIndex());
    EXPECT_EQ(Profile().quickSaveData->currentDay, 1);
    Game().ChangeGameState(G::OPTIONS_INGAME);
    EXPECT_EQ(Input(), S::OPTION_IN_GAME);
    Game().ChangeGameState(G::CLOSE_OPTIONS_INGAME);
    world.Step();
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
    Game().ChangeGameState(G::RESUME_GAME);
    EXPECT_FALSE(Game().isOpeningMenu);
    world.RunFor(0.2);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // The skip option's listener is added once; the text speed reaches the writers.
    scene.dialogue->Init(&links.pauseMenu);
    EXPECT_EQ(links.Count("pause.AddOnSkipDialogueChange"), 1u);
    float speed = 0;
    scene.dialogue->onTextSpeed = [&](float s) { speed = s; };
    scene.dialogue->SetTextSpeedWritter(120);
    EXPECT_EQ(speed, 120);
    EXPECT_EQ(scene.dialogue->affectionCalculationBoundKey, QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY);

    // The save entry of the pause menu follows the toggle command: at once on, a moment later off.
    auto* fc = engine::GameObject::Create("Toggle")->AddComponent<engine::narrative::Flowchart>();
    std::vector<engine::narrative::ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        R"({"name": "Toggle", "blocks": [
            {"name": "On", "commands": [{"id": 1, "type": "QL_ToggleSaveGameCommand", "enableSave": true}]},
            {"name": "Off", "commands": [{"id": 2, "type": "QL_ToggleSaveGameCommand", "enableSave": false}]}]})",
        "toggle.json", *fc, problems));
    const size_t before = links.Count("pause.ActivateNormalBuildPause");
    fc->ExecuteBlock("On");
    EXPECT_EQ(links.Count("pause.ActivateNormalBuildPause"), before + 1);
    fc->ExecuteBlock("Off");
    EXPECT_EQ(links.Count("pause.ActivateDemoBuildPause"), 0u);
    world.RunFor(0.1);
    EXPECT_EQ(links.Count("pause.ActivateDemoBuildPause"), 1u);
}

}  // namespace
}  // namespace nc::test
