// The story controller: its game states, the resume and return routines, the music player's
// auto-advance and the end of a day.
#include "engine/narrative/SayDialog.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using G = GameState;

struct GameManager : StoryScene {
    void SetUp() override { Build(); }
    // What ran as the controller's per-frame function this frame.
    std::string Installed() {
        links.calls.clear();
        world.Step();
        for (const char* f : {"phone.update", "chatLog.update", "latteArt.update"})
            if (links.Count(f)) return std::string(f).substr(0, std::string(f).find('.'));
        return "default";
    }
};

TEST_F(GameManager, EveryGameStateSetsItsInputTimeScaleMenuFlagAndFunction) {
    struct Row {
        G state;
        S input;  // after the state's routine, if any, has run its first step
        float timeScale;
        bool menu;
        const char* function;
    };
    const S keep = S::IN_DIALOGUE;  // states that leave the input alone
    const std::vector<Row> rows = {
        {G::LOAD_GAME_STATE, S::TWEENING, 1, false, "default"},
        {G::DIALOGUE_INGAME, S::IN_DIALOGUE, 1, false, "default"},
        {G::BREW_MODE, S::BREWING, 1, false, "default"},
        {G::SERVE_OPTIONS_BREW_MODE, S::VIEWING_GLASS, 1, false, "default"},
        {G::FINISH_BREW_MODE, keep, 1, false, "default"},
        {G::SMART_PHONE, S::PHONE_HOME, 1, false, "phone"},
        {G::SMART_PHONE_HOME, S::PHONE_HOME, 1, false, "phone"},
        {G::SMART_PHONE_SOCMED, S::PHONE_SOCMED, 1, false, "phone"},
        {G::SMART_PHONE_SOCMED_ACCOUNT, S::PHONE_SOCMED_ACCOUNT, 1, false, "phone"},
        {G::SMART_PHONE_RECIPES, S::PHONE_DRINK, 1, false, "phone"},
        {G::SMART_PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING, 1, false, "phone"},
        {G::SMART_PHONE_NEWS, S::PHONE_NEWSPAPER, 1, false, "phone"},
        {G::SMART_PHONE_NEWS_DETAIL, S::PHONE_NEWSPAPER, 1, false, "phone"},
        {G::CLOSE_SMART_PHONE, S::PHONE_SOCMED, 1, false, "default"},  // the phone's remembered state
        {G::MENU_IN_GAME, S::MENU_IN_GAME, 0, true, "default"},
        {G::RESUME_GAME, S::TWEENING, 1, false, "default"},
        {G::OPEN_SAVE_LOAD_IN_GAME, keep, 1, false, "default"},
        {G::CLOSE_SAVE_LOAD_IN_GAME, S::MENU_IN_GAME, 1, false, "default"},
        {G::OPEN_CHAT_LOG, S::CHAT_LOG, 1, true, "chatLog"},
        {G::CLOSE_CHAT_LOG, S::IN_DIALOGUE, 1, false, "default"},
        {G::OPTIONS_INGAME, S::OPTION_IN_GAME, 1, false, "default"},
        {G::CLOSE_OPTIONS_INGAME, S::MENU_IN_GAME, 1, false, "default"},
        {G::LATTEART, S::LATTE_ART, 1, false, "latteArt"},
        {G::ENDLESS_MODE_OPENINGDIALOGUE, keep, 1, false, "default"},
        {G::ENDLESS_MODE_INGAME, keep, 1, false, "default"},
        {G::ENDLESS_MODE_ENDINGDIALOGUE, keep, 1, false, "default"},
        {G::ENDLESS_MODE_END, keep, 1, false, "default"},
        {G::ENDLESS_MODE_MENU, keep, 1, false, "default"},
        {G::ENDLESS_MODE_OPTION, keep, 1, false, "default"},
        {G::ENDLESS_MODE_ENDRUN, keep, 1, false, "default"},
        {G::ENDLESS_MODE_SELECTMODE, keep, 1, false, "default"},
        {G::ENDLESS_MODE_RESUME_END_GAME, keep, 1, false, "default"},
        {G::TWINNING, S::TWEENING, 1, false, "phone"},  // keeps whatever runs (the phone here)
        // Last: the story leaves the scene, and no later state takes the input from the change.
        {G::QUITGAME, keep, 1, true, "default"},
    };
    ASSERT_EQ(rows.size(), 34u);
    links.phone.remembered = S::PHONE_SOCMED;
    links.phone.active = true;
    for (const auto& row : rows) {
        const std::string what = "state " + std::to_string(static_cast<int>(row.state));
        Game().ChangeGameState(G::DIALOGUE_INGAME);
        Game().lastUpdateFunction = nullptr;
        if (row.state == G::TWINNING) Game().ChangeGameState(G::SMART_PHONE);
        input->ChangeStateController(S::IN_DIALOGUE);
        Game().ChangeGameState(row.state);
        EXPECT_EQ(Game().GetGameState(), row.state) << what;
        EXPECT_EQ(Installed(), row.function) << what;
        EXPECT_EQ(Input(), row.input) << what;
        EXPECT_EQ(engine::Time::timeScale(), row.timeScale) << what;
        EXPECT_EQ(Game().isOpeningMenu, row.menu) << what;
        world.Step(6);  // let the resume routine end before the next row
    }
    Game().ChangeGameState(G::SMART_PHONE);
    EXPECT_EQ(Game().GetGameState(), G::QUITGAME);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
}

TEST_F(GameManager, ResumingWaitsATenthOfARealSecondEvenWithTheGamePaused) {
    input->ChangeStateController(S::BREWING);
    Game().ChangeGameState(G::SMART_PHONE_RECIPES);  // the phone's function runs when the menu opens
    Game().ChangeGameState(G::MENU_IN_GAME);
    EXPECT_EQ(links.pauseMenu.lastActiveState(), S::PHONE_DRINK);
    links.pauseMenu.SetLastActiveState(S::BREWING);
    Game().ChangeGameState(G::RESUME_GAME);
    engine::Time::SetTimeScale(0);  // a wait on game time would never end
    world.Step(2);
    EXPECT_EQ(Input(), S::TWEENING);
    EXPECT_EQ(links.Count("pause.overlay(on)"), 1u);
    world.Step(2);
    EXPECT_EQ(Input(), S::BREWING);
    EXPECT_EQ(links.Count("pause.overlay(off)"), 1u);
    EXPECT_EQ(Installed(), "phone");  // the function saved when the menu opened
}

TEST_F(GameManager, AClosedPhoneIsRetriedOnceThenTheCafeTakesOver) {
    links.phone.active = false;
    links.phone.remembered = S::PHONE_HOME;
    Game().ChangeGameState(G::CLOSE_SMART_PHONE);
    world.Step(5);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    Save().isBrewingDrink = true;
    Game().ChangeGameState(G::CLOSE_SMART_PHONE);
    world.Step(5);
    EXPECT_EQ(Input(), S::BREWING);
    links.phone.active = true;
    Game().ChangeGameState(G::CLOSE_SMART_PHONE);
    world.Step(2);
    EXPECT_EQ(links.Count("phone.HandleResumeToSmartPhone"), 1u);
}

TEST_F(GameManager, TheMusicPlayerAdvancesAfterTwoClipsOrTheGivenWaitAndNeverOnAnEmptyClip) {
    links.phone.musicApp = true;
    Game().PlayShuffledMusicPlayer(0);  // no clip playing: nothing to advance from
    world.RunFor(3);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 0u);
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<QL_AudioManager>();
    audio->currentBGMAudioClip = engine::AudioClips::Create("song", 2);
    Game().PlayShuffledMusicPlayer(-1);
    EXPECT_FALSE(Save().isLoopingBgm);
    world.RunFor(3.9);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 0u);
    world.RunFor(0.2);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 1u);
    Game().PlayShuffledMusicPlayer(3);
    world.RunFor(2.5);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 2u);
    Game().PlayShuffledMusicPlayer(3);
    Game().StopShuffledMusicPlayer();
    EXPECT_TRUE(Save().isLoopingBgm);
    world.RunFor(3);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 2u);
    links.phone.musicApp = false;  // another music-app variant: no auto-advance
    Game().PlayShuffledMusicPlayer(3);
    world.RunFor(3);
    EXPECT_EQ(links.Count("phone.NextButtonClick"), 2u);
}

TEST_F(GameManager, ADayEndsInTheDailyCutsceneAndTheLastOneInToBeContinuedBothSaved) {
    const int days = static_cast<int>(Save().flowcharts.size());
    ASSERT_EQ(days, 13);
    // The title is reached only from QUITGAME.
    Game().ChangeGameState(G::DIALOGUE_INGAME);
    Game().BackToMainMenu();
    EXPECT_TRUE(sceneChanges.empty());
    QL_Static::inGameDay = 0;
    auto before = QL_Static::profileData;
    Game().SetEndOfDayFlowChart();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{QL_Static::SCENE_DAILYCUTSCENE_SCENE});
    EXPECT_EQ(QL_Static::inGameDay, 1);
    EXPECT_TRUE(Profile().CheckDayFinished(1));
    EXPECT_NE(QL_Static::profileData, before);  // saved: a fresh copy is the active profile
    EXPECT_EQ(links.Count("newspaper.SetDateForCutscene"), 1u);
    EXPECT_EQ(Game().GetGameState(), G::QUITGAME);

    // The last day's end, as its own scene would meet it: this one is leaving since the first end
    // (a day's end reached while the night is left does not count).
    sceneChanges.clear();
    QL_Static::inGameDay = days - 1;
    before = QL_Static::profileData;
    Game().gameState = G::DIALOGUE_INGAME;
    Game().SetEndOfDayFlowChart();
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_TRUE(Game().toBeContinuedShown);
    EXPECT_TRUE(Profile().CheckDayFinished(days));
    EXPECT_NE(QL_Static::profileData, before);
    Game().BackToMainMenu();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{QL_Static::SCENE_MAIN_MENU});
}

TEST_F(GameManager, LeavingTheSceneMidLineStopsTheStoryWithoutRunningItOn) {
    auto writing = [] {
        for (auto* d : engine::narrative::SayDialog::ActiveSayDialogs())
            if (d->GetWriter() && d->GetWriter()->IsWriting()) return true;
        return false;
    };
    ASSERT_TRUE(world.RunUntil(writing, 600));
    links.calls.clear();
    engine::Destroy(engine::FindGameObject("InGameScene"));
    world.Step(3);
    // The line that was writing ends with its scene: no command after it runs, and no dialog is
    // made anew for one.
    EXPECT_EQ(links.calls, std::vector<std::string>{});
    EXPECT_TRUE(engine::narrative::SayDialog::ActiveSayDialogs().empty());
    EXPECT_EQ(engine::FindGameObject("SayDialog"), nullptr);
}

TEST_F(GameManager, TheAfterCreditsNoticeClearsTheGameAndItsQuickSaveAndGoesToTheTitle) {
    Profile().quickSaveData = std::make_shared<QL_SaveStateData>();
    Game().ShownewGamePlusNotifAndBackToMainMenu();
    EXPECT_TRUE(Game().endGameNotificationShown);
    EXPECT_TRUE(Game().endGameNotificationTextShown);
    world.RunFor(2.0);
    EXPECT_TRUE(Profile().gameCleared);
    EXPECT_TRUE(Profile().quickSaveData->gameCleared);
    EXPECT_TRUE(sceneChanges.empty());
    world.RunFor(3.0);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{QL_Static::SCENE_MAIN_MENU});
}

// The last day's end shows the to-be-continued screen, which keeps the input in TWEENING while it
// waits on its button: the keys, the pad and the pointer each press it (no slide holds them
// back), and the thank-you screen after it, which goes to the title.
struct ToBeContinuedBy : GameManager, ::testing::WithParamInterface<const char*> {
    void Press(engine::ui::Button* button) {
        auto& in = engine::Input::Headless();
        if (GetParam() == std::string("mouse")) {
            const auto centre = engine::ui::driver::ScreenCentre(button->gameObject());
            ASSERT_TRUE(centre) << button->gameObject()->name << " is not shown";
            in.PlaceMouse(centre->x, centre->y);
            in.TapMouse(engine::MouseButton::Left);
        } else {
            ASSERT_TRUE(in.Do(GetParam()));
        }
        world.Step(3);
    }
};

TEST_P(ToBeContinuedBy, TheScreenAndTheThankYouAfterItTakeThePress) {
    if (GetParam() == std::string("press pad A")) {
        ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
        world.Step(2);
    }
    QL_Static::inGameDay = static_cast<int>(Save().flowcharts.size()) - 1;
    Game().gameState = G::DIALOGUE_INGAME;
    Game().SetEndOfDayFlowChart();
    world.Step(3);
    ASSERT_TRUE(Game().toBeContinuedTextShown);
    EXPECT_EQ(Input(), S::TWEENING);
    Press(Game().ToBeContinuedButton);
    EXPECT_FALSE(Game().toBeContinuedTextShown);  // on to the thank-you screen
    world.RunFor(1.5);
    ASSERT_TRUE(Game().thankYouShown);
    EXPECT_TRUE(sceneChanges.empty());
    Press(Game().thankYouButton);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{QL_Static::SCENE_MAIN_MENU});
}

INSTANTIATE_TEST_SUITE_P(Devices, ToBeContinuedBy, ::testing::Values("press Return", "press pad A", "mouse"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             const std::string s = p.param;
                             return s == "mouse" ? std::string("Mouse") : s == "press Return" ? std::string("Return") : std::string("PadA");
                         });

}  // namespace
}  // namespace nc::test

namespace nc::test {
namespace {

struct StoryStartUp : StoryScene {};

TEST_F(StoryStartUp, BeforeTheGameIsInitialisedTheSceneWaitsUnderItsBlackCover) {
    QL_Static::haveBeenInitialized = false;
    std::string loaded;
    engine::SceneManager::Register(QL_Static::SCENE_INIT, [&] { loaded = QL_Static::SCENE_INIT; });
    scene = scenes::BuildInGameScene();
    // The bounce to the boot scene frees this scene: a handle that reads as empty then.
    engine::Ref<QL_GameManager> game(scene.game);
    world.Step(30);
    EXPECT_TRUE(!game || !game->startUpDone);
    EXPECT_EQ(loaded, QL_Static::SCENE_INIT);  // the boot runs first and loads the scene again
}

TEST_F(StoryStartUp, StartUpLiftsTheBlackCoverAfterTheDayHasBegun) {
    scene = scenes::BuildInGameScene();
    links.Install(*scene.game);
    world.Step();
    EXPECT_TRUE(Game().blackScreenShown);  // the managers start one a frame under the cover
    EXPECT_FALSE(Game().startUpDone);
    ASSERT_TRUE(world.RunUntil([&] { return Game().startUpDone; }, 120));
    EXPECT_FALSE(Game().blackScreenShown);
    EXPECT_EQ(Executing(), "Day1/Chapter1");
    EXPECT_EQ(links.calls.front(), "camera.Init");
    EXPECT_EQ(links.Count("pause.AddOnSkipDialogueChange"), 1u);
}

}  // namespace
}  // namespace nc::test
