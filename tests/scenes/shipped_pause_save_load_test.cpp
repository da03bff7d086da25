// Saving and loading from the shipped story's pause menu: the save entry asks and writes the
// quick save to the profile file; the load entry opens the calendar, whose last-played Continue
// brings that quick save back at the line it was taken on; a quick save that names a block the
// night lacks plays the night from its start. Every screen on the way is left by keys, pad or
// mouse, back to the dialogue.
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/calendar/QL_CalendarLastPlayedDataUI.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedPauseSaveLoad : ShippedGame {
    static QL_OptionsUIManager& Menu() { return *QL_OptionsUIManager::Instance(); }
    static QL_SaveMenuManager& Calendar() { return *engine::FindFirstObjectByType<QL_SaveMenuManager>(); }
    static QL_PopUpUI& Question() { return *QL_PopUpManager::Instance()->popUpLoadUI; }
    static std::string Line() {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    // A named profile from the title's first card, then the first night up to its first line.
    void StartTheFirstNight() {
        OpenNameEntry();
        if (HasFatalFailure()) return;
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 240)) << StateName();
        world.RunFor(0.5);
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::MAIN_MENU, 240)) << StateName();
        world.RunFor(1.0);
        EnterStory();
        if (HasFatalFailure()) return;
        Do("attach pad XboxOne");
        world.RunFor(1.0);
    }
    // Reads on until the line on screen is another one.
    void ReadOn(int lines) {
        for (int i = 0; i < lines; ++i) {
            const std::string was = Line();
            for (int tries = 0; tries < 20 && Line() == was; ++tries) {
                Do("press pad A");
                world.RunFor(0.5);
            }
            ASSERT_NE(Line(), was);
        }
    }
    // The pause menu by the pad's Start, its cursor moved down to `entry`.
    void PauseAt(int entry) {
        Do("press pad Start");
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 60)) << StateName();
        world.RunFor(0.5);
        for (int i = 0; i < entry; ++i) Do("press pad DPadDown");
        ASSERT_EQ(Menu().cursorIdx, entry);
    }
    // Pause, the load entry, the calendar up.
    void OpenTheCalendar() {
        PauseAt(2);
        Do("press pad A");
        ASSERT_TRUE(WaitFor(State::CALENDAR_LOAD_GAME, 120)) << StateName();
        world.RunFor(0.5);
    }
    // The calendar's last-played Continue answered yes: the story scene is built again from
    // the quick save, up to the line it resumes.
    void ContinueFromTheCalendar() {
        const QL_GameManager* before = QL_GameManager::Instance();
        Do("press pad X");
        ASSERT_TRUE(WaitFor(State::POP_UP_LOAD, 60)) << StateName();
        world.RunFor(0.3);
        Do("press pad A");
        ASSERT_TRUE(world.RunUntil(
            [&] {
                auto* now = QL_GameManager::Instance();
                return now && now != before && now->startUpDone && Now() == State::IN_DIALOGUE;
            },
            60 * 30))
            << Scene() << " " << StateName();
        world.RunFor(0.5);
    }
    static std::shared_ptr<QL_SaveStateData> QuickSaveOnDisk() {
        QL_SaveLoadManager::FlushPendingProfileWrite();
        engine::platform::FileWriter::Shared().WaitWritten();
        const std::string file = QL_SaveLoadManager::FOLDER_SAVEDATA_PATH() +
                                 QL_SaveLoadManager::ProfileFileName(QL_Static::profileData->idProfileData);
        std::string error;
        auto plain = QL_SaveLoadManager::Decrypt(engine::platform::ReadAllText(file).value_or(""), error);
        EXPECT_TRUE(plain) << file << ": " << error;
        auto read = plain ? ql_json::ParseProfile(*plain, error) : nullptr;
        EXPECT_TRUE(read) << error;
        return read ? read->quickSaveData : nullptr;
    }
};

// Saved on a line of the first night, read on, then loaded through the calendar: the night
// comes back at the saved line, with the story going on from there.
TEST_F(ShippedPauseSaveLoad, ASaveFromThePauseMenuIsLoadedBackThroughItsCalendar) {
    StartTheFirstNight();
    if (HasFatalFailure()) return;
    ReadOn(3);
    const std::string saved = Line();

    PauseAt(1);
    Do("press pad A");
    ASSERT_EQ(Now(), State::POP_UP_LOAD) << StateName();  // over the night's auto-save?
    Do("press pad A");
    ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 30)) << StateName();
    const auto mine = QL_Static::profileData->quickSaveData;
    ASSERT_NE(mine, nullptr);
    const auto onDisk = QuickSaveOnDisk();
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->runningBlockName, mine->runningBlockName);
    EXPECT_EQ(onDisk->runningCommandIdx, mine->runningCommandIdx);
    EXPECT_EQ(onDisk->currentDay, 0);
    Do("press pad B");
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 60)) << StateName();
    ReadOn(2);
    ASSERT_NE(Line(), saved);

    OpenTheCalendar();
    ContinueFromTheCalendar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME);
    EXPECT_EQ(Line(), saved);
    ReadOn(1);  // and the night goes on from there
}

// A quick save naming a block the night does not have: Continue from the pause menu's calendar
// plays the night from its start, tells which block was missing, and the player reads on.
TEST_F(ShippedPauseSaveLoad, ADamagedQuickSaveLoadedFromThePauseMenuStartsTheNightOver) {
    StartTheFirstNight();
    if (HasFatalFailure()) return;
    const std::string first = Line();
    ReadOn(3);
    auto damaged = std::make_shared<QL_SaveStateData>(*QL_Static::profileData->quickSaveData);
    damaged->runningBlockName = std::string("Chapter1-Torn");
    damaged->runningCommandIdx = 2;
    QL_Static::profileData->quickSaveData = damaged;

    OpenTheCalendar();
    ContinueFromTheCalendar();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(world.log.Contains("the quick save names block 'Chapter1-Torn' at command 2, which does not exist"));
    EXPECT_EQ(Line(), first);
    ReadOn(1);
}

// Each screen the pause menu's save and load open is left by Escape, the pad's B or a click on
// its way back; the pause menu itself too, back to the line that was on screen. Each device
// plays the whole way alone: keys, pad, or the mouse.
TEST_F(ShippedPauseSaveLoad, EveryScreenOfSaveAndLoadIsLeftByKeysPadAndMouse) {
    StartTheFirstNight();
    if (HasFatalFailure()) return;
    const std::string line = Line();
    struct Way {
        const char* how;
        const char* pause;  // none: the mouse clicks its way
        const char* down;
        const char* accept;
        const char* back;
        const char* continueLastPlayed;
    };
    const Way ways[] = {{"keys", "press Escape", "press DownArrow", "press Return", "press Escape", "press Tab"},
                        {"pad", "press pad Start", "press pad DPadDown", "press pad A", "press pad B", "press pad X"},
                        {"mouse", nullptr, nullptr, nullptr, nullptr, nullptr}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.how);
        // Presses of one device, or a click on the button it stands for.
        auto press = [&](const char* key, engine::ui::Button* button, State to) {
            if (key) Do(key, 12);
            else Click(button->gameObject());
            ASSERT_TRUE(WaitFor(to, 120)) << StateName();
            world.RunFor(0.3);
        };
        // The pause menu's entry `entry`, pressed.
        auto entry = [&](int index, engine::ui::Button* button, State to) {
            if (w.down) {
                for (int i = 0; i < 6 && Menu().cursorIdx != index; ++i) Do(w.down, 12);
                ASSERT_EQ(Menu().cursorIdx, index);
            }
            press(w.accept, button, to);
        };
        // The first press of a device the player takes up may only hand the controls over. The
        // mouse's player pauses by the play screen's pause button.
        if (w.pause) {
            ASSERT_TRUE(PressUntil(w.pause, State::MENU_IN_GAME, 2)) << StateName();
            world.RunFor(0.3);
        } else {
            press(nullptr, Menu().pauseGameButton, State::MENU_IN_GAME);
        }
        // The save question, answered no.
        entry(1, Menu().saveGameButton, State::POP_UP_LOAD);
        press(w.back, Question().noButton, State::MENU_IN_GAME);
        // The calendar's Continue question, answered no; then the calendar itself.
        entry(2, Menu().loadGameButton, State::CALENDAR_LOAD_GAME);
        world.RunFor(0.5);
        // The last-played Continue: the pad's X, the keyboard's Tab, or a click.
        press(w.continueLastPlayed, Calendar().calendarUIManager->lastPlayedDataUI->continueButton,
              State::POP_UP_LOAD);
        press(w.back, Question().noButton, State::CALENDAR_LOAD_GAME);
        press(w.back, Calendar().calendarUIManager->backMainMenuButton, State::MENU_IN_GAME);
        EXPECT_FALSE(Shown(Calendar().calendarCanvasPanel));
        // The pause menu, back to the dialogue.
        press(w.back, Menu().resumeGameButton, State::IN_DIALOGUE);
        EXPECT_FALSE(Shown(Menu().gamePausedCanvasPanel));
        EXPECT_EQ(Line(), line);
        EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME);
    }
}

}  // namespace
}  // namespace nc::test
