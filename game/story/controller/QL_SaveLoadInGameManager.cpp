/*
 * Chooses the flowchart a story scene plays and the block it starts at, and writes and restores
 * the quick save that lets a day go on from its middle. GameStart takes the hand-off values left
 * in QL_Static and goes to the after-credits chart, the quick save, the current day or a day
 * chosen in the calendar. The chart it settles on becomes runningFlowchart, which the newspaper's
 * hand-over, the saves and the day's end then act on. A quick save that cannot be resumed falls
 * back to the start of a day, and a day with no chart leads back to the main menu.
 */
#include "game/story/controller/QL_SaveLoadInGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/narrative/Flowchart.h"
#include "engine/platform/Unicode.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/QL_AudioCommand.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"

using engine::narrative::Flowchart;
using InputState = QL_ControllerInputManager::State;

// The hook sits in a static, so it goes through a Ref and tests the pointer at each call instead
// of holding a bare `this`. The key it records is the one SaveGameState writes into the quick
// save.
void QL_SaveLoadInGameManager::Awake() {
    QL_GenericSingelton<QL_SaveLoadInGameManager>::Awake();
    engine::Ref<QL_SaveLoadInGameManager> self(this);
    QL_PlayAudioCommand::recordPlayingBgmKey = [self](const std::string& key) {
        if (auto* m = self.get()) m->playingBgmKey = key;
    };
}

// Takes down the hook from Awake, so no music key is handed to a manager that is gone.
void QL_SaveLoadInGameManager::OnDestroy() { QL_PlayAudioCommand::recordPlayingBgmKey = nullptr; }

QL_GameManager* QL_SaveLoadInGameManager::Game() const { return QL_GameManager::Instance(); }

// Turns any day index into one inside the list: with 10 charts, 14 becomes 9 and -3 becomes 0. The
// empty list is answered first because std::clamp needs its upper bound not to be below its lower
// one, and here it would be -1. The 0 it then gives is no valid index, and a clamped day can still
// hold a null chart, so callers check the list or DayFlowchart as well.
int QL_SaveLoadInGameManager::ClampDay(int day) const {
    if (flowcharts.empty()) return 0;
    return std::clamp(day, 0, static_cast<int>(flowcharts.size()) - 1);
}

// Null means either an index outside the list or a slot that holds no chart. Callers treat both as
// a day that cannot be played.
engine::narrative::Flowchart* QL_SaveLoadInGameManager::DayFlowchart(int day) const {
    if (day < 0 || day >= static_cast<int>(flowcharts.size())) return nullptr;
    return flowcharts[static_cast<size_t>(day)];
}

// Takes the day as the player counts it, from 1, so callers holding an index add 1 first.
std::string QL_SaveLoadInGameManager::UnreadableDayMessage(int dayNumber) {
    return "Day " + std::to_string(dayNumber) + " of the story could not be read, so it cannot be played.";
}

// Takes the day's index, from 0. The way back to the menu is one callable used for both answers of
// the pop-up, so whichever the player gives leaves the scene.
void QL_SaveLoadInGameManager::LeaveUnreadableDay(int day) {
    engine::Log::Error("story: day " + std::to_string(day + 1) + " (Day" + std::to_string(day + 1) +
                       ".json) could not be read; back to the title");
    // Cleared before the state changes and the pop-up waits: with no running chart SaveGameState
    // refuses to save and HideNewspaper starts no block.
    runningFlowchart = nullptr;
    runningFlowchartLocID.clear();
    QL_GameManager* game = Game();
    if (game) game->ChangeGameState(GameState::QUITGAME);
    auto back = [game] {
        QL_Static::fromSplashScreen = false;
        if (game) game->BackToMainMenu();
        else QL_GameManager::changeScene({QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f, 0.5f});
    };
    // The player is told why rather than left on a still screen; with no pop-up, straight back.
    if (auto* popups = QL_PopUpManager::Instance())
        popups->SetPopUpConfirmation(back, back, UnreadableDayMessage(day + 1), true,
                                     QL_PopUpManager::ConfirmationButton::YES);
    else
        back();
}

// Puts a blank record in place of the shared one. The former record is not altered, and
// saveStateData still points to whatever was loaded into it.
void QL_SaveLoadInGameManager::StaticDataInit() { QL_Static::stateData = std::make_shared<QL_SaveStateData>(); }

// Callers do this before they execute a block, so the first lines already find the name in the
// chart's variable. With no profile or no name the variable becomes empty rather than keeping an
// old value; a null chart is ignored.
void QL_SaveLoadInGameManager::SetBaristaName(Flowchart* fc) const {
    auto profile = QL_Static::profileData;
    if (fc) fc->SetStringVariable(QL_Static::BARISTA_VAR_FLOWCHART, profile ? profile->profileName.value_or("") : "");
}

// Writes the profile only when the flag really changes, so later day starts cost no extra save
// here.
void QL_SaveLoadInGameManager::MarkShowContinue() {
    auto profile = QL_Static::profileData;
    if (!profile || profile->showContinue) return;
    profile->showContinue = true;
    QL_SaveLoadManager::SaveProfileData();
}

// Reads QL_Static::inGameDay, so callers must set that first. Days are counted from 1 here: index
// 2 unlocks day 3. The highest day only ever rises: replaying index 1 with maxDayReached at 5
// gives 2 and leaves the 5.
void QL_SaveLoadInGameManager::CheckUnlockDayReached() {
    const int d = QL_Static::inGameDay + 1;
    auto profile = QL_Static::profileData;
    if (!profile) return;
    profile->UnlockhDay(d, false);
    if (profile->maxDayReached < d) profile->maxDayReached = d;
    QL_SaveLoadManager::SaveProfileData();
}

// The first day goes straight to its chapter. Later days open with the newspaper block, and the
// chapter follows only when HideNewspaper is called.
void QL_SaveLoadInGameManager::RunDayOpening(int day) {
    if (!runningFlowchart) return;
    if (day == 0) {
        runningFlowchart->ExecuteBlock("Chapter1");
        return;
    }
    if (runningFlowchart->HasBlock(NEWSPAPER_BLOCK)) {
        runningFlowchart->ExecuteBlock(NEWSPAPER_BLOCK);
        return;
    }
    engine::Log::Error("Newspaper Block Missing");
    // The same name HideNewspaper builds, so a day without a newspaper block starts where the
    // paper would have handed over. Index 2 gives MENU_BLOCK followed by "3-1".
    const std::string chapter = MENU_BLOCK + std::to_string(day + 1) + "-1";
    if (runningFlowchart->HasBlock(chapter)) runningFlowchart->ExecuteBlock(chapter);
}

// The order of the tests matters: the ending wins over a load, the quick save comes next, then the
// plain start marked by -1, and what is left is a day picked by index.
engine::Routine QL_SaveLoadInGameManager::GameStart() {
    QL_GameManager* game = Game();
    if (game) game->ChangeGameState(GameState::LOAD_GAME_STATE);
    const int isLoadGame = QL_Static::isLoadGame;
    const int inGameDay = QL_Static::inGameDay;
    const int showEnding = QL_Static::showEnding;
    const std::string startBlock = std::exchange(QL_Static::startBlockName, std::string());
    // The hand-off values are copied and then reset, as the start block was by the exchange, so
    // they act once. Left in place, the next start of the scene would repeat this load or ending.
    QL_Static::isLoadGame = -1;
    QL_Static::showEnding = -1;
    if (auto profile = QL_Static::profileData) {
        // Filling in the default also makes sure the optional holds a value before it is
        // dereferenced below.
        if (!QL_HasText(profile->profileName)) profile->profileName = QL_Static::PLAYERDEFAULT_NAME;
        baristaNameText = *profile->profileName;
    }
    if (showEnding != -1) {
        if (game) game->Ambience().InitializeCredits();
        runningFlowchart = afterCreditsFlowchart;
        runningFlowchartLocID = runningFlowchart ? runningFlowchart->localizationId : "";
        SetBaristaName(runningFlowchart);
        if (runningFlowchart) runningFlowchart->ExecuteBlock(AFTERCREDITS_BLOCK);
        if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(false);
        if (game) game->ChangeGameState(GameState::DIALOGUE_INGAME);
        co_return;
    }
    // Tested before the calendar case, where ClampDay would turn this marker into an ordinary day.
    if (isLoadGame == QL_Static::QUICKSAVE_IDX) {
        co_await WaitThenLoad(QL_Static::QUICKSAVE_IDX);
        if (game) game->Ambience().ApplyCurrentRainData();
        co_return;
    }
    if (isLoadGame == -1) {
        co_await RunningFlowchartDayFrombeginning(inGameDay);
        co_return;
    }
    // A day chosen in the calendar.
    if (flowcharts.empty()) {
        engine::Log::Error("story: no day flowcharts; nothing to play");
        LeaveUnreadableDay(0);
        co_return;
    }
    const int day = ClampDay(isLoadGame);
    if (!DayFlowchart(day)) {
        LeaveUnreadableDay(day);
        co_return;
    }
    // The day is set before the unlock, which reads it from QL_Static and takes no argument.
    QL_Static::inGameDay = day;
    QL_Static::CalculateInGameStoryDate(day, true);
    CheckUnlockDayReached();
    MarkShowContinue();
    runningFlowchart = flowcharts[static_cast<size_t>(day)];
    runningFlowchartLocID = runningFlowchart ? runningFlowchart->localizationId : "";
    SetBaristaName(runningFlowchart);
    // A start block skips the day's opening and with it the newspaper. A name the chart lacks
    // falls back to the normal opening, so the day still begins.
    if (startBlock.empty()) {
        RunDayOpening(day);
    } else if (runningFlowchart && runningFlowchart->HasBlock(startBlock)) {
        // The newspaper is not shown, so nothing hands the day over: the dialogue takes the input.
        if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(InputState::IN_DIALOGUE);
        runningFlowchart->ExecuteBlock(startBlock);
    } else {
        engine::Log::Error("story: day " + std::to_string(day + 1) + " has no block '" + startBlock + "'; the day starts at its opening");
        RunDayOpening(day);
    }
    if (game) game->Ambience().ApplyCurrentRainData();
    if (game) game->ChangeGameState(GameState::DIALOGUE_INGAME);
}

// Starts a day at its opening, either for a plain start or when a quick save cannot be resumed. It
// writes the clamped day back to QL_Static before anything else reads it, then chooses between the
// day's own chart and the bad ending.
engine::Routine QL_SaveLoadInGameManager::RunningFlowchartDayFrombeginning(int inGameDay) {
    QL_GameManager* game = Game();
    if (flowcharts.empty()) {
        engine::Log::Error("story: no day flowcharts; nothing to play");
        LeaveUnreadableDay(0);
        co_return;
    }
    // Every day index is clamped: a damaged save or hand-off must still start a real day.
    int day = ClampDay(inGameDay);
    if (day != inGameDay) engine::Log::Warning("story: day index " + std::to_string(inGameDay) + " clamped to " +
                                               std::to_string(day));
    QL_Static::inGameDay = day;
    const auto profileNow = QL_Static::profileData;
    // The bad ending needs a day after the first, too few barista points and a chart to play. It
    // is worked out before the check on the day's chart, because a day that goes to the bad ending
    // does not need one of its own.
    const bool badEnding = day > 0 && profileNow && profileNow->baristaPoint < QL_Static::BAD_ENDING_BARISTA_POINT &&
                           badEndingFlowchart;
    if (!badEnding && !DayFlowchart(day)) {
        LeaveUnreadableDay(day);
        co_return;
    }
    if (day == 0) {
        QL_Static::ResetDate();
        CheckUnlockDayReached();
        MarkShowContinue();
        // Neither empty nor null at this point: the list was checked on entry, and day 0 can never
        // be a bad ending, so it has passed the DayFlowchart check.
        runningFlowchart = flowcharts.front();
        runningFlowchartLocID = runningFlowchart ? runningFlowchart->localizationId : "";
        SetBaristaName(runningFlowchart);
        RunDayOpening(0);
        if (game) game->Ambience().ApplyCurrentRainData();
    } else {
        // A later day sets its own date, so nothing after it reads the date of the day before.
        QL_Static::CalculateInGameStoryDate(day, true);
        CheckUnlockDayReached();
        MarkShowContinue();
        auto profile = QL_Static::profileData;
        // The bad ending's blocks carry the day number alone, without the "-1" of a normal
        // chapter: index 3 gives MENU_BLOCK followed by "4".
        const std::string badBlock = MENU_BLOCK + std::to_string(day + 1);
        if (profile && profile->baristaPoint < QL_Static::BAD_ENDING_BARISTA_POINT && badEndingFlowchart) {
            // The bad ending becomes the running story, so serves, saves and the day's end act on it.
            runningFlowchart = badEndingFlowchart;
            runningFlowchartLocID = badEndingFlowchart->localizationId;
            SetBaristaName(badEndingFlowchart);
            if (!badEndingFlowchart->ExecuteBlock(badBlock))
                engine::Log::Error("story: the bad ending has no block '" + badBlock + "'");
        } else {
            runningFlowchart = flowcharts[static_cast<size_t>(day)];
            runningFlowchartLocID = runningFlowchart ? runningFlowchart->localizationId : "";
            SetBaristaName(runningFlowchart);
            RunDayOpening(day);
            if (game) game->Ambience().ApplyCurrentRainData();
        }
    }
    co_await engine::NextFrame{};
    if (game) game->ChangeGameState(GameState::DIALOGUE_INGAME);
}

// Looks through the day charts, then the bad ending, and gives the last day's chart for an unknown
// name, so a result does not prove the name was found. It also clears isBrewingDrink, which is why
// WaitThenLoad restores that flag only after this call.
Flowchart* QL_SaveLoadInGameManager::GetFlowchart(const std::string& name) {
    isBrewingDrink = false;
    for (auto* fc : flowcharts)
        if (fc && fc->localizationId == name) return fc;
    if (badEndingFlowchart && badEndingFlowchart->localizationId == name) return badEndingFlowchart;
    return flowcharts.empty() ? nullptr : flowcharts.back();
}

void QL_SaveLoadInGameManager::StopAllRunningBlocks() {
    if (runningFlowchart) runningFlowchart->StopAllBlocks();
}

void QL_SaveLoadInGameManager::HoldStory() {
    for (Flowchart* fc : flowcharts)
        if (fc) fc->HoldCommands();
    // The running chart is usually one of those already held above, so HoldCommands has to bear a
    // second call on the same chart.
    for (Flowchart* fc : {afterCreditsFlowchart, badEndingFlowchart, runningFlowchart})
        if (fc) fc->HoldCommands();
}

// Stops the blocks first, so no command of the old day is left running under the scene change. It
// does not advance QL_Static::inGameDay.
void QL_SaveLoadInGameManager::NextDay() {
    StopAllRunningBlocks();
    ChangeToCutscene();
}

void QL_SaveLoadInGameManager::ChangeToCutscene() {
    // In the struct's order: all four flags on, then a fade in of 2.4, a fade out of 4.8 and a
    // wait of 3.0, against defaults of 0.6, 0.3 and 0.5.
    QL_GameManager::changeScene({QL_Static::SCENE_DAILYCUTSCENE_SCENE, true, true, true, true, 2.4f, 4.8f, 3.0f});
}

// Runs MENU_BLOCK itself, with no day number after it, and leaves the date, the unlocks and the
// name variable alone. The day is read after the wait, so a change made during it counts.
engine::Routine QL_SaveLoadInGameManager::NewDayCoroutine() {
    co_await engine::WaitForSeconds{0.1f};
    Flowchart* fc = DayFlowchart(ClampDay(QL_Static::inGameDay));
    if (!fc) {
        LeaveUnreadableDay(ClampDay(QL_Static::inGameDay));
        co_return;
    }
    runningFlowchart = fc;
    runningFlowchartLocID = runningFlowchart->localizationId;
    runningFlowchart->ExecuteBlock(MENU_BLOCK);
}

void QL_SaveLoadInGameManager::HideNewspaper() {
    // The paper is left for the day's first line. A screen over the cafe (the phone, raised beside
    // the paper and clicked past) keeps the input; the dialogue has it once that screen is gone.
    if (QL_GameManager* game = Game()) game->SetPlayInput(InputState::IN_DIALOGUE);
    else if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(InputState::IN_DIALOGUE);
    // Block names count days from 1: index 1 gives MENU_BLOCK followed by "2-1".
    if (runningFlowchart)
        runningFlowchart->ExecuteBlock(MENU_BLOCK + std::to_string(QL_Static::inGameDay + 1) + "-1");
}

// Without a controller the list is emptied, so a save never carries characters from an earlier
// call.
void QL_SaveLoadInGameManager::SetOnScreenCharacterSpine() {
    QL_GameManager* game = Game();
    characterDataList = game ? game->Stage().OnScreenCharacters() : std::vector<QL_CharacterSaveData>{};
}

// Returns false without touching the stored quick save when there is no running chart, no profile,
// no executing block or no valid record. On those paths `done` is not called, so a caller has to
// look at the result too.
bool QL_SaveLoadInGameManager::SaveGameState(bool autosave, QL_SaveLoadManager::SaveDone done) {
    if (!runningFlowchart) return false;
    auto profile = QL_Static::profileData;
    if (!profile) return false;
    profile->showContinue = true;
    QL_GameManager* game = Game();
    // Everything is gathered in a new record, and the profile is pointed at it only after
    // validation. Filling the old record in place would spoil the previous quick save whenever a
    // later step gives up.
    auto record = std::make_shared<QL_SaveStateData>();
    QL_DialogueManager* dialogue = game ? game->dialogueManager : QL_DialogueManager::Instance();
    record->affectionCalculationBoundKey =
        dialogue ? dialogue->affectionCalculationBoundKey : std::string(QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY);
    QL_StationLink* station = game ? game->Station() : nullptr;
    record->trashCount = station ? station->TrashCount() : 0;
    runningFlowchartLocID = runningFlowchart->localizationId;
    record->runningFlowchartLocID = runningFlowchartLocID;
    record->saveTime = QL_Static::ConvertDateTimeToString(QL_Static::CurrentDateTime());
    record->chatLog = game ? game->ChatLog().chatLogList() : std::vector<QL_ChatLogEntry>{};
    if (game) {
        record->cameraZoomSize = game->Camera().cameraZoomSize();
        record->cameraPosition = game->Camera().cameraVectorPostion();
        record->cameraState = game->Camera().cameraState();
    }
    SetOnScreenCharacterSpine();
    record->characterSaveDataList = characterDataList;
    record->playingBgmKey = playingBgmKey;
    record->loopingBgm = isLoopingBgm;
    record->currentDay = QL_Static::inGameDay;
    record->isBrewingDrink = isBrewingDrink;
    // The zoom from before brewing is stored only while brewing, and WaitThenLoad reads it back
    // only for such a save.
    if (isBrewingDrink) {
        record->currentGameState = QL_SaveStateData::STATE_BREWING;
        if (game) record->startZoomBeforeBrewing = game->Camera().startZoomBeforeBrewing();
    } else {
        record->currentGameState = QL_SaveStateData::STATE_IN_DIALOGUE;
    }
    auto executing = runningFlowchart->GetExecutingBlocks();
    if (executing.empty()) return false;  // nothing runs: the previous quick save stays
    runningBlock = executing.front();
    runningBlockName = runningBlock->blockName;
    // An auto-save is itself a command of the block, so the resume point is the one after it;
    // resuming on it would save again. With command 7 active, an auto-save stores 8 and any other
    // save stores 7, which then runs again on load. As the last of 12 commands an auto-save stores
    // 12, which WaitThenLoad refuses, and the day starts over.
    runningCommandIdx = runningBlock->ActiveCommandIndex() + (autosave ? 1 : 0);
    record->runningBlockName = runningBlockName;
    record->runningCommandIdx = runningCommandIdx;
    record->charaPhone = QL_Static::smartPhoneReactionData;
    if (QL_SaveLoadManager::ValidateQuickSaveData(record) == QuickSaveDataStatus::NULL_) return false;
    profile = QL_Static::profileData;
    profile->quickSaveData = record;
    // Says whether saving is allowed at this moment, not that the write succeeded; `done` goes
    // along with the write itself.
    const bool written = QL_SaveLoadManager::SaveLoadAllowed();
    QL_SaveLoadManager::SaveProfileData(std::move(done));
    return written;
}

// A looping song stops the shuffled player, whose auto-advance would otherwise move on from it.
// Any other song starts that player, so the music goes on afterwards. Without a controller only
// the clip is played.
void QL_SaveLoadInGameManager::PlayOnLoadQuickSave(bool loop, const engine::AudioClipPtr& clip) {
    if (auto* audio = QL_AudioManager::Instance()) audio->PlayMenuBgm({clip}, 0.3f);
    QL_GameManager* game = Game();
    if (!game) return;
    if (loop) game->StopShuffledMusicPlayer();
    else game->PlayShuffledMusicPlayer(-1);
}

namespace {

// An empty name matches nothing, not even another empty one, so a character saved without a name
// cannot be taken for the one on the phone. "Anna" and "ANNA" do match.
bool SameName(const std::string& a, const std::string& b) {
    return !a.empty() && engine::unicode::ToLower(a) == engine::unicode::ToLower(b);
}

}  // namespace

// Works from saveStateData, so WaitThenLoad sets that first. Every saved character is put back on
// the stage, but only one that matches the saved phone reaction gets it passed along and has the
// phone blocked.
void QL_SaveLoadInGameManager::DisplayCharactersOnScreen2() {
    QL_GameManager* game = Game();
    if (!game || !saveStateData || !saveStateData->characterSaveDataList) return;
    const auto& reaction = saveStateData->charaPhone;
    for (const auto& saved : *saveStateData->characterSaveDataList) {
        const QL_CharacterSmartPhoneReaction* phone = nullptr;
        if (reaction && QL_HasText(reaction->characterName)) {
            // By id first, then by the shown name that older saves kept, ignoring case: a save
            // continued in another language still finds its character.
            const std::string key = saved.charaName.value_or("");
            // Stays empty when the key has no character data, and SameName then refuses it.
            std::string shown;
            if (auto data = QL_Static::GetCharacterDataScriptableObject(key)) shown = data->characterName;
            if (SameName(key, *reaction->characterName) || SameName(shown, *reaction->characterName))
                phone = reaction.get();
        }
        game->Stage().ShowSavedCharacter(saved, phone);
        if (phone) {
            game->Phone().BlockPhone(phone->blockName.value_or(""));
            // The block and its record go together: the next save writes the reaction again.
            QL_Static::smartPhoneReactionData = reaction;
        }
    }
}

// Works in two halves. Up to the check of block and command it only decides whether the record can
// be resumed, and turns to a day's start if not. After that it restores the saved state piece by
// piece and executes the block last, since its commands may rely on any of it.
engine::Routine QL_SaveLoadInGameManager::WaitThenLoad(int /*loadDataIdx*/) {
    co_await engine::WaitForSecondsRealtime{0.1f};
    auto profile = QL_Static::profileData;
    auto record = profile ? profile->quickSaveData : nullptr;
    if (!record) co_return;
    QL_GameManager* game = Game();
    switch (QL_SaveLoadManager::ValidateQuickSaveData(record)) {
    case QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY:
        engine::Log::Info("load game coroutine : jump to farthest day reached");
        QL_Static::inGameDay = profile->maxDayReached;
        co_await RunningFlowchartDayFrombeginning(QL_Static::inGameDay);
        co_return;
    case QuickSaveDataStatus::JUMP_TO_DAY_START:
        engine::Log::Info("load game coroutine : jump to day start");
        // The saved day is passed on as it stands, because the method called next clamps it and
        // writes the result back.
        QL_Static::inGameDay = record->currentDay;
        co_await RunningFlowchartDayFrombeginning(QL_Static::inGameDay);
        co_return;
    case QuickSaveDataStatus::VALID:
        break;
    default:
        co_return;
    }
    Flowchart* fc = GetFlowchart(record->runningFlowchartLocID.value_or(""));
    engine::narrative::Block* found = fc ? fc->FindBlock(record->runningBlockName.value_or("")) : nullptr;
    const int idx = record->runningCommandIdx;
    if (!found || idx < 0 || idx >= static_cast<int>(found->CommandList().size())) {
        // A record naming a block this flowchart lacks, or a command past the block's end (an
        // auto-save as its block's last command), resumes nowhere: play that day from its start.
        engine::Log::Error("load game coroutine : the quick save names block '" + record->runningBlockName.value_or("") +
                           "' at command " + std::to_string(idx) + ", which does not exist; starting the day over");
        QL_Static::inGameDay = record->currentDay;
        co_await RunningFlowchartDayFrombeginning(QL_Static::inGameDay);
        co_return;
    }
    // Set before the characters are shown, as DisplayCharactersOnScreen2 takes its list and the
    // phone reaction from here.
    saveStateData = record;
    QL_Static::stateData = record;
    if (QL_StationLink* station = game ? game->Station() : nullptr) station->RestoreTrashCounter(record->trashCount);
    runningFlowchart = fc;
    runningFlowchartLocID = fc->localizationId;
    if (profile) baristaNameText = profile->profileName.value_or("");
    QL_DialogueManager* dialogue = game ? game->dialogueManager : QL_DialogueManager::Instance();
    if (dialogue)
        dialogue->affectionCalculationBoundKey =
            record->affectionCalculationBoundKey.value_or(QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY);
    SetBaristaName(fc);
    if (game) game->ChatLog().InitScrollWhenLoadGame(record->chatLog.value_or(std::vector<QL_ChatLogEntry>{}));
    // Clamped here because this path does not go through RunningFlowchartDayFrombeginning, and the
    // date on the next line is worked out from it.
    QL_Static::inGameDay = ClampDay(record->currentDay);
    QL_Static::CalculateInGameStoryDate(QL_Static::inGameDay, true);
    DisplayCharactersOnScreen2();
    if (game) {
        game->Newspaper().HideAllNewspapers();
        game->PauseMenu().ResumeGame();
    }
    if (auto* input = QL_ControllerInputManager::Instance()) input->isLoadingGame = true;
    // Restored even when no song answers to the key, so the next quick save still carries it.
    playingBgmKey = record->playingBgmKey.value_or("");
    isLoopingBgm = record->loopingBgm;
    // The key is the clip's name; files that kept the song's name still find their song.
    auto song = QL_Static::allMusicSongDataListFull.Get(playingBgmKey);
    if (!song) song = QL_Static::allMusicSongDataList.Get(playingBgmKey);
    // With no song or no clip, the music and the shuffled player are left as they are.
    if (song && song->musicFile)
        PlayOnLoadQuickSave(isLoopingBgm, song->musicFile);
    // Has to come after GetFlowchart, which cleared the flag. The next quick save uses it to
    // choose between brewing and dialogue.
    isBrewingDrink = record->isBrewingDrink;
    runningBlockName = found->blockName;
    runningCommandIdx = idx;
    runningBlock = found;
    fc->ExecuteBlock(found, idx);
    engine::ui::ClearSelection();
    if (record->isBrewingDrink) {
        if (game) {
            game->ChangeGameState(GameState::BREW_MODE);
            // The pause menu is told which state lies beneath it: brewing here, the dialogue in
            // the other branch.
            game->PauseMenu().SetLastActiveState(InputState::BREWING);
            game->Camera().SetStartZoomBeforeBrewing(record->startZoomBeforeBrewing);
            // Awaited, so the load, and the rain GameStart applies after it, finish only once the
            // station's routine has ended.
            if (QL_StationLink* station = game->Station()) co_await station->DoTrashBrewAnination(0, nullptr);
        }
    } else if (game) {
        game->ChangeGameState(GameState::DIALOGUE_INGAME);
        game->PauseMenu().SetLastActiveState(InputState::IN_DIALOGUE);
        // Only a dialogue save puts the camera back to its saved framing; a brewing save restores
        // just the zoom from before brewing.
        game->Camera().MoveAndZoom(record->cameraState, record->cameraPosition, record->cameraZoomSize);
    }
}
