// The calendar load menu: the month grid with its skipped and locked days, navigation, the
// quick-save mark and its blink, opening, loading a day, the selected-day heading, the
// last-played panel, continue by quick-save status and the day pop-up's character slots.
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/story/controller/QL_GameManager.h"
#include "scenes/links/QL_InGameSceneLinks.h"
#include "tests/game/frontend/pausemenu/pause_menu_fixture.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using engine::GameObject;
namespace ui = engine::ui;

// Registers a character in the shared list under its key and returns it, so that tests can compare
// icons. The icon name is the key plus a suffix: "ana" gets "anaIcon".
std::shared_ptr<QL_ScriptableCharacterData> Character(const std::string& key) {
    auto c = std::make_shared<QL_ScriptableCharacterData>();
    c->name = c->characterNameKey = key;
    c->characterSaveIcon = engine::Sprite::Get(key + "Icon");
    QL_Static::allCharacterDataList.insert(key, c);
    return c;
}

// Thirteen story days from Tuesday 22 September 2020; day index 3 comes two days after day 2.
struct Calendar : ::testing::Test {
    // Declared first, so it is constructed before the other members and destroyed after them.
    World world;
    QL_ControllerInputManager* input = nullptr;
    std::unique_ptr<PopUps> popups;
    QL_SaveMenuManager* menu = nullptr;
    QL_CalendarUIManager* side = nullptr;
    // Scene changes are recorded here instead of being carried out.
    std::vector<QL_MenuSceneChange> changes;
    // This initializer runs before the constructor body installs the recorder, so it holds the
    // former hook. Taken later, it would hold the recorder, with its pointer to a fixture that is
    // gone.
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;
    std::shared_ptr<QL_ScriptableCharacterData> ana, bo, cy;

    // Builds the static story data and the profile first, then the objects that read them, and
    // lets two frames pass before the test body begins.
    Calendar() {
        QL_Static::ResetForTests();
        LoadShippedTerms();
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        // The empty first entry makes the month number the index: 9 gives september.
        QL_Static::monthList = {"", "january", "february", "march", "april", "may", "june", "july", "august",
                                "september", "october", "november", "december"};
        QL_Static::firstInGameDate = QL_Static::MakeDateTime(2020, 9, 22);
        QL_Static::inGameDate = QL_Static::firstInGameDate;
        ana = Character("ana");
        bo = Character("bo");
        cy = Character("cy");
        QL_Static::dailyDataList.clear();
        for (int k = 0; k < 13; ++k) {
            auto d = std::make_shared<QL_ScriptableDailyData>();
            d->appearingCharacter = std::make_shared<QL_ScriptableDailyCharacterData>();
            // Day index 0 has three characters, index 1 has one and the rest have none, which
            // gives the pop-up test its full, partly filled and empty rows.
            if (k == 0) d->appearingCharacter->charactersAppearing = {ana, bo, cy};
            if (k == 1) d->appearingCharacter->charactersAppearing = {bo};
            // Index 2 falls on 24 September. The 2 here puts index 3 on the 27th instead of the
            // 25th and leaves two dates without a story day.
            d->daysPassed = k == 3 ? 2 : 0;
            // Index 8 cannot be loaded even when its day is unlocked.
            d->isDayLoadable = k != 8;
            QL_Static::dailyDataList.push_back(d);
        }
        QL_Static::MAX_DAY = 13;
        QL_Static::SetDayGapValue();
        auto profile = std::make_shared<QL_ProfileData>();
        // Unlocking uses day numbers from 1, while the lists use indices from 0. Days 1 to 10 are
        // indices 0 to 9, so indices 10 to 12 stay locked.
        for (int d = 1; d <= 10; ++d) profile->UnlockhDay(d, false);
        // Three characters appear on the first day but bo is not among those met, so the tests can
        // tell the two lists apart.
        profile->unlockedDayList.Item(1, nullptr)->characterKeyList = {"ana", "cy"};  // met on day 1
        profile->quickSaveData = std::make_shared<QL_SaveStateData>();
        // An index, not a day number: it marks Day(2) in the grid and reads as "Day 3" in the
        // last-played panel.
        profile->quickSaveData->currentDay = 2;
        QL_Static::profileData = profile;

        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        input = GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        popups = std::make_unique<PopUps>(canvas);
        auto* root = ui::CreateUIObject("Calendar", canvas);
        menu = root->AddComponent<QL_SaveMenuManager>();
        menu->calendarCanvasPanel = ui::CreateUIObject("screen", root);
        menu->blackCoverPanel = ui::CreateUIObject("cover", root)->AddComponent<ui::Image>();
        menu->calendarContentParent = ui::CreateUIObject("cells", menu->calendarCanvasPanel);
        // Three weeks of seven cells. Two cells before the first day, 13 story days and two
        // skipped dates use 17, which leaves four dimmed cells at the end.
        for (int i = 0; i < 21; ++i) {
            auto* go = ui::CreateUIObject("cell" + std::to_string(i), menu->calendarContentParent);
            auto* b = go->AddComponent<ui::Button>();
            b->targetGraphic = go->AddComponent<ui::Image>();
            auto* cell = go->AddComponent<QL_CalendarLoadUI>();
            cell->button = b;
            cell->itemCanvasGroup = go->AddComponent<ui::CanvasGroup>();
            cell->dateText = ui::CreateUIObject("date", go)->AddComponent<ui::Text>();
            cell->hoverCursor = ui::CreateUIObject("hover", go)->AddComponent<ui::Image>();
            cell->currentDayCursor = ui::CreateUIObject("today", go)->AddComponent<ui::Image>();
            menu->calendarLoadContentUIs.push_back(cell);
        }
        side = root->AddComponent<QL_CalendarUIManager>();
        // The two managers refer to each other, so both links must be set before the first frame.
        side->saveMenuManager = menu;
        menu->calendarUIManager = side;
        side->backMainMenuButton = ui::CreateUIObject("back", root)->AddComponent<ui::Button>();
        side->dateTitleText = ui::CreateUIObject("title", root)->AddComponent<ui::Text>();
        side->characterPictureContainer = ui::CreateUIObject("pictures", root);
        side->spriteNoCharacterIconSave = engine::Sprite::Get("unknown");
        auto* sel = ui::CreateUIObject("selected", root);
        side->selectedDataUI = sel->AddComponent<QL_CalendarSelectedDataUI>();
        side->selectedDataUI->dayNumberText = ui::CreateUIObject("n", sel)->AddComponent<ui::Text>();
        side->selectedDataUI->dayNameText = ui::CreateUIObject("w", sel)->AddComponent<ui::Text>();
        side->selectedDataUI->dateText = ui::CreateUIObject("d", sel)->AddComponent<ui::Text>();
        side->selectedDataUI->currentDayCursor = ui::CreateUIObject("c", sel)->AddComponent<ui::Image>();
        side->selectedDataUI->pictureTemplate = ui::CreateUIObject("template", sel);
        // This image gets no sprite, which is why a character not yet met shows a null sprite in
        // the hover pictures.
        side->selectedDataUI->pictureTemplate->AddComponent<ui::Image>();
        auto* last = ui::CreateUIObject("last", root);
        auto* lp = side->lastPlayedDataUI = last->AddComponent<QL_CalendarLastPlayedDataUI>();
        lp->lastPlayedText = ui::CreateUIObject("h", last)->AddComponent<ui::Text>();
        lp->lastPlayedText->text = "Last played";
        lp->dayNumberText = ui::CreateUIObject("n", last)->AddComponent<ui::Text>();
        lp->dayText = ui::CreateUIObject("d", last)->AddComponent<ui::Text>();
        lp->clockText = ui::CreateUIObject("t", last)->AddComponent<ui::Text>();
        lp->continueButton = ui::CreateUIObject("continue", last)->AddComponent<ui::Button>();
        // One slot more than the two characters saved in the last-played test, so an unused slot
        // can be checked as well.
        for (int j = 0; j < 3; ++j) lp->quickLoadCharacterImage.push_back(ui::CreateUIObject("slot", last)->AddComponent<ui::Image>());
        world.Step(2);
    }
    // The installed hook captures this fixture, and in one test also locals of the test body, so
    // it has to be replaced before the fixture goes away.
    ~Calendar() override {
        QL_MenuSceneChange::changeScene = keep;
        QL_Static::ResetForTests();
    }
    // Counts grid cells from the top left, 0 to 20, including those without a story day.
    QL_CalendarLoadUI* Cell(int i) const { return menu->calendarLoadContentUIs[static_cast<size_t>(i)]; }
    // Counts story days, 0 to 12. Up to index 2 the cell is the index plus 2; from index 3 on it
    // is the index plus 4. Use it after Open, when the list has been filled.
    QL_CalendarLoadUI* Day(int k) const { return menu->calendarLoadContent[static_cast<size_t>(k)]; }
    // One second covers the whole opening, during which the input state is TWEENING.
    void Open() {
        menu->OnClickSaveLoad(false);
        world.RunFor(1.0);
    }
    // All three signs are required. A locked day has a button that cannot be clicked, but its cell
    // component stays enabled, so it does not count as dimmed.
    static bool Dimmed(const QL_CalendarLoadUI* c) {
        return !c->enabled() && !c->button->interactable && c->itemCanvasGroup->alpha < 0.5f;
    }
};

// Checks where the days land and how navigation passes over the gaps. Cell 0 is Sunday 20
// September, so the date of a cell is that date plus its index: cell 12 is 2 October.
TEST_F(Calendar, TheGridPlacesStoryDaysSkippedDaysAndTheWeekdayOffset) {
    Open();
    ASSERT_EQ(menu->firstIndexUI, 2);          // a Tuesday
    // One past the last story day, which sits in cell 16.
    ASSERT_EQ(menu->lastIndexUI, 2 + 13 + 2);  // two skipped days
    ASSERT_EQ(menu->calendarLoadContent.size(), 13u);
    struct Case {
        int cell;
        const char* date;
        int day;  // story day index, -1: not a story day
        bool dimmed;
    };
    const Case cases[] = {
        {0, "20", -1, true}, {1, "21", -1, true},  {2, "22", 0, false}, {4, "24", 2, false},
        {5, "25", -1, true}, {6, "26", -1, true},  {7, "27", 3, false}, {12, "2", 8, true},  // not loadable
        {16, "6", 12, false}, {17, "7", -1, true}, {20, "10", -1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.cell)->dateText->text, c.date) << c.cell;
        EXPECT_EQ(Dimmed(Cell(c.cell)), c.dimmed) << c.cell;
        if (c.day >= 0) {
            // Compares the component itself, so the day list and the grid must share one object
            // rather than hold equal copies.
            EXPECT_EQ(Day(c.day), Cell(c.cell)) << c.cell;
        }
    }
    // Day 12 is locked: a navigation target, but it cannot be clicked.
    EXPECT_TRUE(Day(11)->enabled());
    EXPECT_FALSE(Day(11)->button->IsInteractable());
    // Index 9 is day number 10, the last one the constructor unlocks.
    EXPECT_TRUE(Day(9)->button->IsInteractable());

    // Up through dimmed cells stays put; down and up skip them in the column.
    EXPECT_EQ(Day(3)->button->navigation.selectOnUp.get(), nullptr);  // cell 7: only cell 0 above
    EXPECT_EQ(Day(0)->button->navigation.selectOnUp.get(), nullptr);
    EXPECT_EQ(Day(0)->button->navigation.selectOnDown.get(), Day(5)->button);    // cell 2 -> cell 9
    EXPECT_EQ(Day(12)->button->navigation.selectOnUp.get(), Day(5)->button);     // cell 16 -> 9 (cell 2 beyond)
    // Sideways moves go from one story day to the next. Index 9 is in cell 13, and index 8 beside
    // it is dimmed, so the move ends there and does not jump to index 7. Dates without a story day
    // are passed over: from cell 4 to cell 7, which is also in the next row.
    EXPECT_EQ(Day(9)->button->navigation.selectOnLeft.get(), nullptr);           // day 9 is not loadable
    EXPECT_EQ(Day(7)->button->navigation.selectOnRight.get(), nullptr);
    EXPECT_EQ(Day(2)->button->navigation.selectOnRight.get(), Day(3)->button);   // past the skipped days
}

// Covers the mark on the quick-save day, the blink of its hover cursor and the refresh of both
// marks and locks when the calendar is opened again.
TEST_F(Calendar, TheQuickSaveDayIsMarkedAndBlinksOnGameTime) {
    Open();
    auto* c = Day(2);
    EXPECT_TRUE(c->currentDayCursor->gameObject()->activeSelf());
    EXPECT_TRUE(c->hoverCursor->gameObject()->activeSelf());
    for (int k : {0, 1, 3})
        EXPECT_FALSE(Day(k)->currentDayCursor->gameObject()->activeSelf()) << k;
    const float a0 = c->hoverCursor->color.a;
    world.RunFor(0.9);
    EXPECT_NE(c->hoverCursor->color.a, a0);
    // At 0.9 s the alpha has to differ and at 1.8 s it has to equal the start again, so the cursor
    // goes back and forth instead of fading away.
    world.RunFor(0.9);
    EXPECT_FLOAT_EQ(c->hoverCursor->color.a, a0);
    // Paused: the frame stays as it is.
    engine::Time::SetTimeScale(0);
    // The world still runs its frames at time scale 0; the blink must not follow them.
    world.RunFor(2.0);
    EXPECT_FLOAT_EQ(c->hoverCursor->color.a, a0);
    engine::Time::SetTimeScale(1);

    // A quick-save day outside the story marks nothing at the next opening.
    QL_Static::profileData->quickSaveData->currentDay = 50;
    QL_Static::profileData->UnlockhDay(12, false);  // day index 11 opens; day index 8 stays dead
    // Hidden by hand, so that the next Open is a fresh opening that reads the changed profile.
    menu->calendarCanvasPanel->SetActive(false);
    Open();
    EXPECT_TRUE(Day(11)->button->IsInteractable());
    EXPECT_TRUE(Dimmed(Day(8)));
    for (size_t k = 0; k < menu->calendarLoadContent.size(); ++k)
        EXPECT_FALSE(Day(static_cast<int>(k))->currentDayCursor->gameObject()->activeSelf()) << k;
}

TEST_F(Calendar, OpeningTwiceLeavesOneRoutineAndEndsUsable) {
    menu->OnClickSaveLoad(false);
    // One frame lets the first opening get under way, so that the second call arrives in the
    // middle of it.
    world.Step();
    menu->OnClickSaveLoad(false);
    // The second call must not unlock the input early; the state stays TWEENING until the
    // remaining routine has finished.
    EXPECT_EQ(input->currentState, S::TWEENING);
    world.RunFor(1.0);
    EXPECT_EQ(input->currentState, S::CALENDAR_LOAD_GAME);
    EXPECT_FALSE(menu->openSaveMenu.IsRunning());
    EXPECT_FALSE(menu->blackCoverPanel->gameObject()->activeSelf());
    EXPECT_EQ(menu->calendarLoadContent.size(), 13u);  // built once, refreshed after
}

// Checks the day and scene handed over when a day is loaded, first without a running game and then
// from a paused one, where the controller has to leave its state and time has to run before the
// scene change.
TEST_F(Calendar, LoadingADayHandsOverFromTheTitleAndFromThePauseMenu) {
    Open();
    menu->SaveLoadData(3);
    EXPECT_EQ(QL_Static::isLoadGame, 3);
    EXPECT_EQ(QL_Static::inGameDay, 3);
    // An assert, because the lines below read the first entry.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "DailyCutScene");
    EXPECT_TRUE(changes[0].async);
    EXPECT_TRUE(changes[0].showProgressLoading);
    EXPECT_FLOAT_EQ(changes[0].fadeIn, 0.6f);
    EXPECT_FLOAT_EQ(changes[0].fadeOut, 0.3f);

    // A day index at the quick-save code never loads.
    menu->SaveLoadData(QL_Static::QUICKSAVE_IDX);
    // The count is still 1: the refused index asks for no scene change and leaves an error in the
    // log.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "cannot be loaded"));

    // In game (paused), the story controller is asked for QUITGAME first: time runs again.
    QL_Static::haveBeenInitialized = true;
    auto* game = GameObject::Create("Game")->AddComponent<QL_GameManager>();
    game->startUpDone = true;  // a bare controller: no scene to start, only its links
    game->gameObject()->AddComponent<QL_InGameSceneLinks>()->Install(game);
    world.Step();
    ASSERT_EQ(QL_GameManager::Instance(), game);
    engine::Time::SetTimeScale(0);
    // Both start at values that differ from the expected ones, so the checks below fail if the
    // hook is not called.
    GameState stateAtChange = GameState::LOAD_GAME_STATE;
    float scaleAtChange = 0;
    // Reads state and time scale inside the hook, because looking at them after SaveLoadData
    // returns would not show which came first.
    QL_MenuSceneChange::changeScene = [&](const QL_MenuSceneChange& c) {
        changes.push_back(c);
        stateAtChange = game->GetGameState();
        scaleAtChange = engine::Time::timeScale();
    };
    menu->SaveLoadData(5);
    EXPECT_EQ(stateAtChange, GameState::QUITGAME);
    EXPECT_EQ(scaleAtChange, 1.0f);
    // Continue from the paused calendar does the same before its fade.
    engine::Time::SetTimeScale(0);
    // Replaces the QUITGAME left by the load above; otherwise the hook could read that old state
    // and the last check would prove nothing about ContinueGame.
    game->ChangeGameState(GameState::MENU_IN_GAME);
    side->ContinueGame();
    // Checked before the world runs again, so the time scale must be restored within the call and
    // not at the end of the fade.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.RunFor(1.0);
    EXPECT_EQ(changes.back().scene, "InGameScene");
    EXPECT_EQ(stateAtChange, GameState::QUITGAME);
}

// The same pad press is tried in two scenes: in the first it must change nothing, in the second it
// fades back to the pause menu.
TEST_F(Calendar, BackFadesToThePauseMenuOnUnscaledTimeAndDoesNothingElsewhere) {
    side->Initialize();
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
    Open();
    QL_InputRows::RunPad(S::CALENDAR_LOAD_GAME, QL_InputRows::PadButton::B);  // no calendar of this scene
    // Enough time for a fade to finish, so one started by mistake would show in the two checks
    // below.
    world.RunFor(1.0);
    EXPECT_EQ(input->currentState, S::CALENDAR_LOAD_GAME);
    EXPECT_TRUE(menu->calendarCanvasPanel->activeSelf());
    QL_Static::currentScene = QL_Static::SCENE_INGAME;
    engine::Time::SetTimeScale(0);  // the game is paused under the calendar
    QL_InputRows::RunPad(S::CALENDAR_LOAD_GAME, QL_InputRows::PadButton::B);
    EXPECT_EQ(input->currentState, S::TWEENING);
    // The time scale is 0 here, so the fade can finish only if it runs on unscaled time.
    world.RunFor(1.0);
    EXPECT_FALSE(menu->calendarCanvasPanel->activeSelf());
    // The cover is left opaque when the calendar is gone, while the input already belongs to the
    // pause menu.
    EXPECT_FLOAT_EQ(menu->blackCoverPanel->color.a, 1);
    EXPECT_EQ(input->currentState, S::MENU_IN_GAME);
    // The time scale is global, so it is set back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

// Hovering fills the title, the panel and the pictures from the date of the hovered day, which has
// to be worked out without writing to the shared in-game date.
TEST_F(Calendar, HoverShowsTheDayWithoutMovingTheInGameDate) {
    // A day other than those hovered below, so that a hover which overwrote the date would be
    // noticed.
    QL_Static::inGameDate = QL_Static::CalculateInGameStoryDate(6, false);
    const auto before = QL_Static::inGameDate;
    Open();
    Day(0)->MouseHoverEvent();
    EXPECT_EQ(side->dateTitleText->text, "Day 1\nTuesday, September 22nd, 2020");
    EXPECT_EQ(side->selectedDataUI->dayNameText->text, "Tuesday,");
    EXPECT_EQ(menu->currentIndexSelected, 0);
    EXPECT_EQ(QL_Static::inGameDate, before);
    // Pictures: the met characters' icons, the template's picture for the others.
    world.Step();
    // One picture per character appearing that day, in the order ana, bo, cy. The middle one is
    // bo, who appears but has not been met.
    ASSERT_EQ(side->characterImageList.size(), 3u);
    EXPECT_EQ(side->characterImageList[0]->sprite, ana->characterSaveIcon);
    EXPECT_EQ(side->characterImageList[1]->sprite, nullptr);
    EXPECT_EQ(side->characterImageList[2]->sprite, cy->characterSaveIcon);
    // Day index 3 sits after two skipped days: its own date. The panel's marker is off.
    Day(3)->MouseHoverEvent();
    EXPECT_EQ(side->selectedDataUI->dateText->text, "September 27th, 2020");
    EXPECT_FALSE(side->selectedDataUI->currentDayCursor->gameObject()->activeSelf());
    Day(2)->MouseHoverEvent();  // the quick save's day shows both markers
    EXPECT_TRUE(side->selectedDataUI->currentDayCursor->gameObject()->activeSelf());
    EXPECT_TRUE(Day(2)->currentDayCursor->gameObject()->activeSelf());
    EXPECT_EQ(QL_Static::inGameDate, before);
}

// Clicks days with three, one and no characters and follows the input state from the grid to the
// open pop-up and back.
TEST_F(Calendar, TheDayPopUpShowsOneSlotPerCharacter) {
    Open();
    // A reference to the list itself, so it stays usable while the pop-up adds slots to it.
    auto& slots = popups->load->characterAppearingImage;
    Day(0)->MouseHoverEvent();
    menu->OnClickDay(0);
    // Set at once by the click; the pop-up's own state follows when the view opens, within two
    // frames.
    EXPECT_EQ(input->currentState, S::CONFIRMATION_LOAD_GAME);
    ASSERT_EQ(slots.size(), 3u);  // two copies of the first slot
    EXPECT_EQ(slots[0]->sprite, ana->characterSaveIcon);
    // Unlike the hover pictures, which stay without a sprite, the pop-up shows the unknown icon
    // for a character not met.
    EXPECT_EQ(slots[1]->sprite, side->spriteNoCharacterIconSave);  // not met that day
    EXPECT_EQ(slots[2]->sprite, cy->characterSaveIcon);
    for (auto* s : slots) EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_EQ(popups->load->infoText->text, "Day 1\nTuesday,\nSeptember 22nd, 2020");
    world.Step(2);
    EXPECT_EQ(input->currentState, S::POP_UP_LOAD);
    popups->load->noButton->onClick.Invoke();  // "no": back to the grid a frame later
    world.Step();
    EXPECT_EQ(input->currentState, S::CALENDAR_LOAD_GAME);

    menu->OnClickDay(1);  // one character
    EXPECT_TRUE(slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(slots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(slots[2]->gameObject()->activeSelf());
    menu->OnClickDay(2);  // nobody
    for (auto* s : slots) EXPECT_FALSE(s->gameObject()->activeSelf());
    // Slots that are not needed are hidden and kept, so the count stays at three after a day with
    // nobody.
    EXPECT_EQ(slots.size(), 3u);
}

TEST_F(Calendar, TheLastPlayedPanelShowsTheSaveTimeAndItsCast) {
    auto& record = *QL_Static::profileData->quickSaveData;
    // The stored string has to survive the way back: 14:05:09 becomes 02:05:09 PM, and 2 March is
    // written month first, without leading zeros.
    record.saveTime = QL_Static::ConvertDateTimeToString(QL_Static::MakeDateTime(2024, 3, 2, 14, 5, 9));
    QL_CharacterSaveData a, ghost;
    // The saved name is "Ana" while the record was registered as "ana"; the panel still has to
    // find it.
    a.charaName = std::string("Ana");
    ghost.charaName = std::string("Nobody");
    record.characterSaveDataList = std::vector<QL_CharacterSaveData>{a, ghost};
    Open();
    auto* lp = side->lastPlayedDataUI;
    EXPECT_EQ(lp->clockText->text, "02:05:09 PM");
    EXPECT_EQ(lp->dayText->text, "3/2/2024");
    EXPECT_EQ(lp->dayNumberText->text, "Day 3");
    EXPECT_TRUE(lp->quickLoadCharacterImage[0]->gameObject()->activeSelf());
    EXPECT_EQ(lp->quickLoadCharacterImage[0]->sprite, ana->characterSaveIcon);
    EXPECT_FALSE(lp->quickLoadCharacterImage[1]->gameObject()->activeSelf());  // no record of that name
    EXPECT_FALSE(lp->quickLoadCharacterImage[2]->gameObject()->activeSelf());
    // Two characters were saved, but the list holds just the icon that was found, with no empty
    // entry for the other.
    EXPECT_EQ(lp->GetLastPlayedChatacteIcon().size(), 1u);
}

// Runs the continue button through the possible kinds of quick save and checks which question is
// asked, which scene follows and which index is passed on.
TEST_F(Calendar, ContinueGoesWhereTheQuickSaveSays) {
    struct Case {
        const char* what;
        // These describe the save to build: whether there is one, whether the game was finished,
        // and whether it names a running flowchart and block.
        bool record, cleared, valid;
        int day;
        const char* scene;
        bool progress;
        bool confirmation;  // the cleared game asks the plain question
        int isLoadGame, inGameDay;
    };
    // A -1 in the last two columns means the value is left as it was. The finished game goes to
    // the opening although its save is also valid, so that flag comes first. In the last row the
    // saved day is -1, and maxDayReached, 6, is used instead.
    const Case cases[] = {
        {"no quick save", false, false, false, 0, "OpeningCutScene", false, false, -1, -1},
        {"a cleared game", true, true, true, 0, "OpeningCutScene", false, true, -1, -1},
        {"a valid save", true, false, true, 4, "InGameScene", true, false, 100, -1},
        {"a save at a day start", true, false, false, 4, "InGameScene", true, false, -1, 4},
        {"a save to the farthest day", true, false, false, -1, "InGameScene", true, false, -1, 6},
    };
    side->Initialize();
    for (const auto& c : cases) {
        changes.clear();
        // Reset for each row, so that a value left by the row before cannot make this one pass.
        QL_Static::isLoadGame = -1;
        QL_Static::inGameDay = -1;
        // Copies the pointer, not the profile, so the changes below reach the shared one.
        auto profile = QL_Static::profileData;
        profile->maxDayReached = 6;
        profile->quickSaveData = nullptr;
        if (c.record) {
            auto r = std::make_shared<QL_SaveStateData>();
            r->gameCleared = c.cleared;
            r->currentDay = c.day;
            // The names of flowchart and block are what make the save valid; without them the game
            // continues from the start of the day.
            if (c.valid) {
                r->runningFlowchartLocID = std::string("Day5");
                r->runningBlockName = std::string("Chapter5-1");
            }
            profile->quickSaveData = r;
        }
        side->lastPlayedDataUI->continueButton->onClick.Invoke();
        EXPECT_EQ(input->currentState, S::CONFIRMATION_LOAD_GAME) << c.what;
        QL_PopUpUI* view = c.confirmation ? popups->confirm : static_cast<QL_PopUpUI*>(popups->load);
        world.Step(2);
        // An assert, because a press on a view that is not open would give no answer and make the
        // later checks misleading.
        ASSERT_TRUE(view->gameObject()->activeSelf()) << c.what;
        view->yesButton->onClick.Invoke();
        world.RunFor(1.0);
        ASSERT_EQ(changes.size(), 1u) << c.what;
        EXPECT_EQ(changes[0].scene, c.scene) << c.what;
        EXPECT_EQ(changes[0].showProgressLoading, c.progress) << c.what;
        EXPECT_EQ(QL_Static::isLoadGame, c.isLoadGame) << c.what;
        EXPECT_EQ(QL_Static::inGameDay, c.inGameDay) << c.what;
        // The cover has to be fully opaque by the time the scene change has been requested.
        EXPECT_FLOAT_EQ(menu->blackCoverPanel->color.a, 1) << c.what;
    }
}

}  // namespace
}  // namespace nc::test
