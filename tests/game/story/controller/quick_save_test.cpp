// How the story scene begins (day, calendar day, quick save, bad ending), and the quick save
// taken and restored.
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/stage/PortraitSpineController.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;

struct QuickSave : StoryScene {
    QuickSave() {
        QL_Static::activeSaveLoadFeature = true;
        engine::narrative::DialogInput::inputSource = [] {
            engine::narrative::DialogInputSample s;
            for (auto* d : engine::narrative::SayDialog::ActiveSayDialogs())
                s.submitPressed |= d->GetWriter() && d->GetWriter()->IsWaitingForInput();
            return s;
        };
    }
    ~QuickSave() override { engine::narrative::DialogInput::inputSource = nullptr; }
    // A fresh story scene, as the scene change builds it.
    void Rebuild() {
        if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
        world.Step();
        links.calls.clear();
        Build();
    }
    std::shared_ptr<QL_SaveStateData> Record(const char* flowchart, const char* block, int idx, int day) {
        auto r = std::make_shared<QL_SaveStateData>();
        r->runningFlowchartLocID = std::string(flowchart);
        r->runningBlockName = std::string(block);
        r->runningCommandIdx = idx;
        r->currentDay = day;
        return r;
    }
};

TEST_F(QuickSave, TheSceneStartsWhereTheHandOffSays) {
    struct Case {
        const char* what;
        int isLoadGame, inGameDay, points;
        std::shared_ptr<QL_SaveStateData> record;
        int maxDayReached;
        const char* running;  // the first block that runs, by flowchart
        int day;
    };
    const std::vector<Case> cases = {
        {"a new game", -1, 0, 0, nullptr, 0, "Day1/Chapter1", 0},
        {"points at -100 keep the day", -1, 1, -100, nullptr, 0, "Day2/Chapter2-1", 1},
        {"points below -100 end badly", -1, 1, -101, nullptr, 0, "BadEnding/Chapter2", 1},
        {"a calendar day past the last", 99, 0, 0, nullptr, 0, "Day13/Chapter13-1", 12},
        {"a calendar day before the first", -7, 0, 0, nullptr, 0, "Day1/Chapter1", 0},
        {"a valid quick save", 100, 0, 0, Record("Day3", "Chapter3-2", 1, 2), 0, "Day3/Chapter3-2", 2},
        {"a quick save at a day start", 100, 0, 0, Record("", "", 0, 4), 0, "Day5/Chapter5-1", 4},
        {"a quick save to the farthest day", 100, 0, 0, Record("", "", 0, -1), 5, "Day6/Chapter6-1", 5},
        {"a quick save naming a missing block", 100, 0, 0, Record("Day4", "Nowhere", 0, 3), 0, "Day4/Chapter4-1", 3},
        {"a quick save past its block's end", 100, 0, 0, Record("Day4", "Chapter4-1", 999, 3), 0, "Day4/Chapter4-1", 3},
        {"a quick save of a missing flowchart", 100, 0, 0, Record("Day77", "Chapter13-1", 3, 12), 0,
         "Day13/Chapter13-1", 12},
    };
    for (const auto& c : cases) {
        ScriptedPlayer::SetUpNewGame("Kai");
        QL_Static::activeSaveLoadFeature = false;  // keep each case's record as given
        QL_Static::isLoadGame = c.isLoadGame;
        QL_Static::inGameDay = c.inGameDay;
        QL_Static::inGameDate = QL_Static::MakeDateTime(2000, 1, 1);
        Profile().baristaPoint = c.points;
        Profile().quickSaveData = c.record;
        Profile().maxDayReached = c.maxDayReached;
        Rebuild();
        world.Step(6);  // the restore waits a tenth of a second
        EXPECT_EQ(Executing(), c.running) << c.what;
        EXPECT_EQ(QL_Static::inGameDay, c.day) << c.what;
        EXPECT_EQ(QL_Static::isLoadGame, -1) << c.what;
        if (c.isLoadGame == -1 && c.inGameDay == 0) {
            EXPECT_EQ(QL_Static::inGameDate, QL_Static::firstInGameDate) << c.what;
        }
        if (c.isLoadGame == 99) {
            EXPECT_EQ(QL_Static::inGameDate, QL_Static::CalculateInGameStoryDate(12, false)) << c.what;
        }
        // Every start sets the date of the day it plays, so nothing reads a stale one.
        EXPECT_EQ(QL_Static::inGameDate, QL_Static::CalculateInGameStoryDate(c.day, false)) << c.what;
    }
    // The bad ending is the running story and is found again by its id.
    ScriptedPlayer::SetUpNewGame("Kai");
    QL_Static::inGameDay = 3;
    Profile().baristaPoint = -150;
    Rebuild();
    EXPECT_EQ(Save().runningFlowchart, Save().badEndingFlowchart);
    EXPECT_EQ(Save().GetFlowchart("BadEnding"), Save().badEndingFlowchart);
}

TEST_F(QuickSave, TheAutoSaveResumesAfterItselfAndAPlayersSaveAtTheRunningCommand) {
    Build();
    ASSERT_TRUE(Profile().quickSaveData);
    EXPECT_EQ(Profile().quickSaveData->runningBlockName, "Chapter1");
    EXPECT_EQ(Profile().quickSaveData->runningCommandIdx, 1);  // the auto-save is the chapter's first command
    EXPECT_EQ(Profile().quickSaveData->currentGameState, QL_SaveStateData::STATE_IN_DIALOGUE);
    world.Step(3);
    auto* block = Save().runningFlowchart->FindBlock("Chapter1");
    const int running = block->ActiveCommandIndex();
    links.chatLog.Entries().push_back({std::string("SAY.Day1.3."), std::string(""), std::string(""), {}});
    EXPECT_TRUE(Save().SaveGameState(false));
    EXPECT_EQ(Profile().quickSaveData->runningCommandIdx, running);
    // The record keeps its own chat log: later lines do not change it.
    links.chatLog.Entries().push_back({std::string("SAY.Day1.4."), std::string(""), std::string(""), {}});
    EXPECT_EQ(Profile().quickSaveData->chatLog->size(), 1u);
    // With nothing running, a save records nothing and the last one stays.
    auto kept = Profile().quickSaveData;
    Save().runningFlowchart->StopAllBlocks();
    EXPECT_FALSE(Save().SaveGameState(false));
    EXPECT_EQ(Profile().quickSaveData, kept);
}

TEST_F(QuickSave, ASaveWhileBrewingReopensTheStationAndAnyOtherMovesTheCamera) {
    Build();
    world.RunUntil([&] { return Game().GetGameState() == GameState::BREW_MODE; }, 3000);
    ASSERT_EQ(Game().GetGameState(), GameState::BREW_MODE) << Executing();
    // The customer ordering stands at the bar, where the brewing camera frames them.
    ASSERT_TRUE(PortraitSpineController::ActiveStage());
    EXPECT_EQ(PortraitSpineController::ActiveStage()->GetPositionCharacterByCharacterName("odalys"), "MiddleRight");
    Save().SaveGameState(false);
    ASSERT_TRUE(Profile().quickSaveData->isBrewingDrink);
    EXPECT_EQ(Profile().quickSaveData->currentGameState, QL_SaveStateData::STATE_BREWING);
    QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
    Rebuild();
    ASSERT_TRUE(world.RunUntil([&] { return Game().GetGameState() == GameState::BREW_MODE; }, 120));
    world.Step(30);
    EXPECT_TRUE(Save().isBrewingDrink);
    EXPECT_EQ(links.pauseMenu.lastActiveState(), S::BREWING);
    EXPECT_EQ(scene.dialogue->_brewId, "Brew1-1");  // the order is open again
    EXPECT_EQ(links.Count("camera.MoveAndZoom(3,5)"), 0u);

    Profile().quickSaveData = Record("Day1", "Chapter1", 3, 0);
    Profile().quickSaveData->cameraState = 3;
    Profile().quickSaveData->cameraZoomSize = 5;
    QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
    Rebuild();
    world.Step(6);
    EXPECT_EQ(Game().GetGameState(), GameState::DIALOGUE_INGAME);
    EXPECT_EQ(links.Count("camera.MoveAndZoom(3,5)"), 1u);
    EXPECT_EQ(links.pauseMenu.lastActiveState(), S::IN_DIALOGUE);
}

TEST_F(QuickSave, ThePhoneReactionFindsItsCharacterByIdOrByShownNameInAnyCase) {
    for (const char* name : {"odalys", "ODALYS", "Odalys"}) {
        auto record = Record("Day1", "Chapter1", 3, 0);
        QL_CharacterSaveData odalys, mirel;
        odalys.charaName = std::string("Odalys");
        mirel.charaName = std::string("Mirel");
        record->characterSaveDataList = std::vector<QL_CharacterSaveData>{mirel, odalys};
        record->charaPhone = std::make_shared<QL_CharacterSmartPhoneReaction>();
        record->charaPhone->characterName = std::string(name);
        record->charaPhone->blockName = std::string("PhoneOdalys");
        Profile().quickSaveData = record;
        QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
        Rebuild();
        world.Step(6);
        EXPECT_EQ(links.Count("stage.Show(Mirel)"), 1u) << name;
        EXPECT_EQ(links.Count("stage.Show(Odalys,phone)"), 1u) << name;
        EXPECT_EQ(links.Count("phone.BlockPhone(PhoneOdalys)"), 1u) << name;
    }
}

// A quick save taken with the phone blocked, continued in the scene as it ships: the phone is
// blocked again with its reaction on record, so the next save keeps it and a second Continue
// blocks the phone once more.
TEST_F(QuickSave, ABlockedPhoneStaysBlockedAcrossTwoContinues) {
    auto record = Record("Day1", "Chapter1", 3, 0);
    QL_CharacterSaveData odalys;
    odalys.charaName = std::string("odalys");
    odalys.charaPosition = std::string("MiddleRight");
    record->characterSaveDataList = std::vector<QL_CharacterSaveData>{odalys};
    record->charaPhone = std::make_shared<QL_CharacterSmartPhoneReaction>();
    record->charaPhone->characterName = std::string("odalys");
    record->charaPhone->blockName = std::string("PhoneOdalys");
    Profile().quickSaveData = record;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QL_Static::smartPhoneReactionData = nullptr;  // as a fresh start of the game leaves it
        if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
        world.Step();
        QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
        scene = scenes::BuildInGameScene();
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
        world.Step(6);
        EXPECT_FALSE(scene.phone->canOpenSmartPhone);
        ASSERT_NE(QL_Static::smartPhoneReactionData, nullptr);
        EXPECT_EQ(QL_Static::smartPhoneReactionData->blockName.value_or(""), "PhoneOdalys");
        Save().SaveGameState(false);
        ASSERT_NE(Profile().quickSaveData->charaPhone, nullptr);
        EXPECT_EQ(Profile().quickSaveData->charaPhone->characterName.value_or(""), "odalys");
    }
}

}  // namespace
}  // namespace nc::test
