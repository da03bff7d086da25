#pragma once
// The story's day flowcharts and the quick save: how the story scene begins (the after-credits
// block, the quick save, a day from its beginning or a day chosen in the calendar), taking and
// restoring the quick save, the hand-over to the next day and leaving the counter newspaper.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/audio/Audio.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"

namespace engine::narrative {
class Block;
class Flowchart;
}
class QL_GameManager;

class QL_SaveLoadInGameManager : public QL_GenericSingelton<QL_SaveLoadInGameManager> {
public:
    static constexpr const char* MENU_BLOCK = "Chapter";
    static constexpr const char* NEWSPAPER_BLOCK = "Newspaper";
    static constexpr const char* AFTERCREDITS_BLOCK = "AfterCredits";
    static constexpr const char* INTRO_BLOCK = "Intro";
    static constexpr const char* DEFAULT_BARISTA_NAME = "Barista";

    // Index = day index; a day whose file could not be read keeps its place as a null.
    std::vector<engine::narrative::Flowchart*> flowcharts;
    engine::narrative::Flowchart* afterCreditsFlowchart = nullptr;
    engine::narrative::Flowchart* runningFlowchart = nullptr;
    engine::narrative::Flowchart* badEndingFlowchart = nullptr;
    engine::narrative::Block* runningBlock = nullptr;
    int runningCommandIdx = 0;
    std::string playingBgmKey;
    bool isLoopingBgm = false;
    bool isBrewingDrink = false;
    std::shared_ptr<QL_SaveStateData> saveStateData = std::make_shared<QL_SaveStateData>();
    std::vector<QL_CharacterSaveData> characterDataList;
    std::string runningFlowchartLocID;
    std::string runningBlockName;
    std::string baristaNameText;  // the player's character's shown name: the profile name

    QL_SaveLoadInGameManager() { singeltonDestroyOnLoad = true; }
    void Awake() override;
    void OnDestroy() override;

    engine::Routine GameStart();
    engine::Routine RunningFlowchartDayFrombeginning(int inGameDay);
    engine::Routine WaitThenLoad(int loadDataIdx);
    // True when a record was taken and became the profile's quick save and its file is being
    // written; `done` hears when the file is on the disk (or could not be written).
    bool SaveGameState(bool autosave, QL_SaveLoadManager::SaveDone done = nullptr);
    void AutoSaveGame() { SaveGameState(true); }
    engine::narrative::Flowchart* GetFlowchart(const std::string& name);
    void StopAllRunningBlocks();
    // The night is being left: every flowchart of the scene runs no further command.
    void HoldStory();
    void NextDay();
    void CheckUnlockDayReached();
    static void StaticDataInit();
    void PlayOnLoadQuickSave(bool loop, const engine::AudioClipPtr& clip);
    void SetOnScreenCharacterSpine();
    void DisplayCharactersOnScreen2();
    void HideNewspaper();
    // Not on the story's path: the next day's cutscene without stopping blocks, and a day's
    // flowchart started at its "Chapter" block after a tenth of a second.
    void ChangeToCutscene();
    engine::Routine NewDayCoroutine();

    // The day index clamped to the day flowcharts (0 with none).
    int ClampDay(int day) const;
    // The flowchart of a day index; null past the days or for a day that could not be read.
    engine::narrative::Flowchart* DayFlowchart(int day) const;
    // The message shown, by day number, when the story reaches a day it could not read.
    static std::string UnreadableDayMessage(int dayNumber);

private:
    QL_GameManager* Game() const;
    void SetBaristaName(engine::narrative::Flowchart* fc) const;
    void MarkShowContinue();
    // Runs day d's first block ("Chapter1", or "Newspaper" with its fallback) of runningFlowchart.
    void RunDayOpening(int day);
    // Tells the player the day cannot be played and returns to the title.
    void LeaveUnreadableDay(int day);
    engine::RoutineHandle load_;
};
