// The shipped menus played by keys alone (arrows, W A S D, Return, Space, Escape), no mouse and
// no pad: the first arrow picks the screen's entry up through the pad's reselection, later ones
// move it, Return or Space presses it once, the entry under the keys is always marked, and the
// mouse takes the marking away again.
#include "engine/ui/UI.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/frontend/calendar/QL_CalendarLastPlayedDataUI.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"
#include "scenes/Widgets.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;

struct MenuKeys : ShippedGame {
    static QL_MainMenuManager* Title() { return QL_MainMenuManager::Instance(); }
    static GameObject* Selected() {
        auto* es = engine::ui::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    // The selected element, and the frame around it shown when it carries one.
    static bool FramedSelection(GameObject* expected) {
        if (!expected || Selected() != expected) return false;
        auto* frame = expected->GetComponent<scenes::widgets::SelectionFrame>();
        return !frame || Shown(frame->frame);
    }
    template <class Row>
    static int MarkedRow(const std::vector<Row*>& rows) {
        int marked = -1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->arrowCursor && rows[i]->arrowCursor->color.a > 0.5f)
                marked = marked == -1 ? static_cast<int>(i) : -2;
        return marked;
    }
    void Key(const std::string& key, int frames = 12) { Do("press " + key, frames); }
    // A key, then the state it leads to and a moment for the screen to settle.
    void KeyTo(const std::string& key, State state, double settle = 1.0) {
        Key(key);
        ASSERT_TRUE(WaitFor(state, 240)) << key << ": " << QL_ControllerInputManager::StateName(Now());
        world.RunFor(settle);
    }
    // Down (or Up) until the title's arrow is on `entry`, at most once round the list.
    void MoveTitleTo(int entry) {
        for (int i = 0; i < 8 && MarkedEntry() != entry; ++i) Key("Down");
        ASSERT_EQ(MarkedEntry(), entry);
    }
    // From the gate to the title, keys only: an arrow picks up the first card, Return opens name
    // entry, Return confirms the name and Return answers the question.
    void ReachTitleByKeys() {
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.5);
        auto& cards = QL_ProfileUIManager::Instance()->profileSlotUIList;
        Key("Right");
        ASSERT_TRUE(FramedSelection(cards[0]->button->gameObject()));
        KeyTo("Return", State::INPUT_NAME, 0.6);
        KeyTo("Return", State::POP_UP_CONFIRMATION, 0.5);
        KeyTo("Return", State::MAIN_MENU, 1.0);
        ASSERT_TRUE(QL_Static::profileData->profileName.has_value());
    }
    // The title of a profile that has played, its first entry (the calendar) opened by keys.
    void ReachTheTitlesCalendar() {
        ReachTitleByKeys();
        auto record = std::make_shared<QL_SaveStateData>();
        record->runningFlowchartLocID = "Day1";
        record->runningBlockName = std::string("EndOfDay1");
        record->runningCommandIdx = 0;
        record->currentDay = 0;
        QL_Static::profileData->quickSaveData = record;
        QL_Static::profileData->showContinue = true;
        Reload();  // the title of a profile that has played: its first entry loads
        ASSERT_TRUE(WaitFor(State::MAIN_MENU, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        Key("Down");
        MoveTitleTo(0);
        KeyTo("Return", State::CALENDAR_LOAD_GAME, 1.0);
    }
};

// Every title entry is reached by arrows and pressed by Return or Space; options and extras
// come back by Escape or their Back entry, the endless entry leaves the title for its scene.
TEST_F(MenuKeys, EveryTitleEntryIsReachedAndPressedByKeys) {
    ReachTitleByKeys();
    // The keys picked the selection up on the cards, so the title arrives marked, and every
    // press moves the mark, round the list both ways.
    EXPECT_EQ(MarkedEntry(), Title()->firstArrowidx);
    const int shown = static_cast<int>(Title()->buttonList.size()) - 1;  // no Continue yet
    for (int i = 1; i <= shown; ++i) {
        Key("Down");
        EXPECT_EQ(MarkedEntry(), i % shown);
    }
    Key("Up");
    EXPECT_EQ(MarkedEntry(), shown - 1);

    // Options: rows by Down, values by Right, closed by Escape.
    MoveTitleTo(Title()->OPTION_IDX);
    KeyTo("Return", State::OPTION_MAIN_MENU, 0.5);
    auto& rows = Title()->optionButtonList;
    Key("Down");
    const int first = MarkedRow(rows);
    ASSERT_GE(first, 0);
    Key("Down");
    EXPECT_EQ(MarkedRow(rows), (first + 1) % static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()) && !rows[static_cast<size_t>(MarkedRow(rows))]->sliderValue; ++i)
        Key("Down");
    auto* slider = rows[static_cast<size_t>(MarkedRow(rows))]->sliderValue;
    ASSERT_NE(slider, nullptr);
    const float before = slider->value();
    Key("Left");
    EXPECT_LT(slider->value(), before);
    KeyTo("Escape", State::MAIN_MENU, 0.5);

    // Extras, by Space this time; its Back entry by keys, as Escape does nothing there.
    MoveTitleTo(Title()->EXTRAS_IDX);
    KeyTo("Space", State::EXTRAS_MAIN_MENU, 0.5);
    Key("Up");  // round from the first entry to the last, Back
    KeyTo("Return", State::MAIN_MENU, 0.5);

    // Endless mode: its scene's mode buttons are picked up and pressed by keys too.
    MoveTitleTo(1);
    Key("Return");
    ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_ENDLESSMODE; }, 900));
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    auto* modes = engine::FindFirstObjectByType<QL_EndlessModeUIManager>();
    ASSERT_TRUE(modes && modes->freeBrewModeButton);
    for (int i = 0; i < 4 && Selected() != modes->freeBrewModeButton->gameObject(); ++i) Key("Up");
    ASSERT_EQ(Selected(), modes->freeBrewModeButton->gameObject());
    Key("Return");
    EXPECT_TRUE(WaitFor(State::BREWING, 240)) << QL_ControllerInputManager::StateName(Now());
}

// The gallery, the comics and the achievements: every viewer is opened, its entries picked by
// arrows and its way back taken by keys alone.
TEST_F(MenuKeys, TheExtrasViewersAreWalkedByKeys) {
    ReachTitleByKeys();
    auto openExtra = [&](int entry, State state) {
        MoveTitleTo(Title()->EXTRAS_IDX);
        KeyTo("Return", State::EXTRAS_MAIN_MENU, 0.5);
        for (int i = 0; i < 4 && Title()->cursorMenuIdx != entry; ++i) Key("Down");
        ASSERT_EQ(Title()->cursorMenuIdx, entry);
        Key("Return");
        ASSERT_TRUE(WaitFor(state, 240)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    };
    auto backToTitle = [&] {
        ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 240)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.5);
        Key("Up");
        for (int i = 0; i < 4 && Title()->cursorMenuIdx != 3; ++i) Key("Down");
        KeyTo("Return", State::MAIN_MENU, 0.5);
    };
    // Walks the UI selection with `key` until `target` holds it (at most `steps` presses).
    auto walkTo = [&](const std::string& key, GameObject* target, int steps = 12) {
        for (int i = 0; i < steps && Selected() != target; ++i) Key(key);
        return FramedSelection(target);
    };

    openExtra(0, State::GALLERY);
    auto* gallery = engine::FindFirstObjectByType<QL_GalleryManager>();
    ASSERT_NE(gallery, nullptr);
    Key("Right");
    ASSERT_NE(Selected(), nullptr);
    Key("Right");
    ASSERT_NE(Selected(), nullptr);
    // A picture opened large by Return, and closed and left by Escape.
    KeyTo("Return", State::GALLERY_BIG_IMAGE, 1.0);
    KeyTo("Escape", State::GALLERY, 1.0);
    Key("Escape");
    backToTitle();

    openExtra(1, State::COMICMENU);
    auto* comics = engine::FindFirstObjectByType<QL_ComicMenuManager>();
    ASSERT_NE(comics, nullptr);
    Key("Right");
    ASSERT_NE(Selected(), nullptr);
    // A comic opened by Return; the reader's close button is picked up by an arrow.
    KeyTo("Return", State::READCOMIC, 1.0);
    Key("Up");
    ASSERT_TRUE(FramedSelection(comics->closeBiggestImageButton->gameObject()));
    KeyTo("Return", State::COMICMENU, 1.0);
    Key("Right");
    ASSERT_TRUE(walkTo("Down", comics->backMainMenuButton->gameObject()));
    Key("Return");
    backToTitle();

    openExtra(2, State::ACHIEVEMENT);
    auto* achievements = engine::FindFirstObjectByType<QL_AchievementMenuManager>();
    ASSERT_NE(achievements, nullptr);
    Key("Down");
    ASSERT_NE(Selected(), nullptr);
    ASSERT_TRUE(walkTo("Down", achievements->backButton->gameObject(), 40));
    Key("Return");
    backToTitle();
}

// The quit question by Escape: NO comes marked, Space presses the marked answer, the arrows
// move to YES, and Return answers yes once (the marked button is not pressed as well).
TEST_F(MenuKeys, ThePopUpAnswersOncePerPress) {
    ReachTitleByKeys();
    int quits = 0;
    Title()->quitApplication = [&quits] { ++quits; };
    auto* popUp = QL_PopUpManager::Instance();
    KeyTo("Escape", State::POP_UP_CONFIRMATION, 0.3);
    EXPECT_TRUE(FramedSelection(popUp->popUpConfirmationUI->noButton->gameObject()));
    Key("Space");
    ASSERT_TRUE(WaitFor(State::MAIN_MENU));
    EXPECT_EQ(quits, 0);
    KeyTo("Escape", State::POP_UP_CONFIRMATION, 0.3);
    Key("Left");
    EXPECT_TRUE(FramedSelection(popUp->popUpConfirmationUI->yesButton->gameObject()));
    Key("Right");
    EXPECT_TRUE(FramedSelection(popUp->popUpConfirmationUI->noButton->gameObject()));
    Key("Return");
    world.RunFor(0.5);
    EXPECT_EQ(quits, 1);
}

// Moving the mouse takes the marking away; the next arrow picks it up again. W, A, S and D move
// like the arrows, and stay letters in name entry.
TEST_F(MenuKeys, TheMouseClearsTheMarkAndWasdMove) {
    ReachTitleByKeys();
    ASSERT_GE(MarkedEntry(), 0);
    engine::Input::Headless().MoveMouse(40, 0);
    world.Step(3);
    EXPECT_EQ(MarkedEntry(), -1);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(QL_ControllerInputManager::Instance()->keyboardNavigation);
    Key("S");
    EXPECT_EQ(MarkedEntry(), Title()->firstArrowidx);
    Key("S");
    EXPECT_EQ(MarkedEntry(), Title()->firstArrowidx + 1);
    Key("W");
    EXPECT_EQ(MarkedEntry(), Title()->firstArrowidx);

    // Name entry from the title's profiles: the letters go into the name.
    Title()->OpenSelectProfile(0.6f);
    ASSERT_TRUE(WaitFor(State::SELECT_PROFILE));
    world.RunFor(1.5);
    Key("Right");
    Key("Right");
    KeyTo("Return", State::INPUT_NAME, 0.6);
    Do("type WASD");
    Key("S");
    EXPECT_EQ(QL_NameKeys::Instance()->playerNameInput->text(), "WASD");
}

// The pause menu, its options and its calendar by keys: Escape pauses, the arrows mark the
// entries, Return saves into a day through the load question once, and the quit question
// answers no by Space.
TEST_F(MenuKeys, ThePauseMenuAndItsCalendarByKeys) {
    ReachTitleByKeys();
    EnterStory();
    world.RunFor(1.0);
    auto* menu = QL_OptionsUIManager::Instance();
    ASSERT_NE(menu, nullptr);
    Key("Escape");
    ASSERT_EQ(Now(), State::MENU_IN_GAME);
    world.RunFor(1.0);
    EXPECT_EQ(MarkedRow(menu->pauseButtonList), 0);  // the keys steer since the title
    Key("Down");
    ASSERT_EQ(MarkedRow(menu->pauseButtonList), 1);

    // The options: rows by arrows, closed by Escape.
    Key("Down");
    Key("Down");
    ASSERT_EQ(MarkedRow(menu->pauseButtonList), 3);
    KeyTo("Return", State::OPTION_IN_GAME, 0.5);
    Key("Down");
    ASSERT_GE(MarkedRow(menu->optionButtonList), 0);
    KeyTo("Escape", State::MENU_IN_GAME, 0.5);

    // Save: Return asks, and Return answers the question once; the menu comes back marked.
    auto toEntry = [&](int entry) {
        Key("Up");
        for (int i = 0; i < 5 && MarkedRow(menu->pauseButtonList) != entry; ++i) Key("Up");
        ASSERT_EQ(MarkedRow(menu->pauseButtonList), entry);
    };
    toEntry(1);
    KeyTo("Return", State::POP_UP_LOAD, 0.3);
    KeyTo("Return", State::MENU_IN_GAME, 0.5);
    EXPECT_NE(QL_Static::profileData->QuickSaveData(), nullptr);

    // Load: the calendar's days by arrows, left by Escape.
    toEntry(2);
    KeyTo("Return", State::CALENDAR_LOAD_GAME, 1.0);
    Key("Right");
    ASSERT_NE(Selected(), nullptr);
    Key("Right");
    ASSERT_NE(Selected(), nullptr);
    KeyTo("Escape", State::MENU_IN_GAME, 0.5);

    // Quit: NO comes marked, and Space answers it.
    toEntry(4);
    KeyTo("Return", State::POP_UP_CONFIRMATION, 0.3);
    Key("Space");
    EXPECT_TRUE(WaitFor(State::MENU_IN_GAME, 120)) << QL_ControllerInputManager::StateName(Now());
    EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME);
}


// The title's calendar continues the last day played by Tab, the keyboard's X: the question
// comes, Return answers it and the night goes on from its quick save.
TEST_F(MenuKeys, TheTitlesCalendarContinuesTheLastDayPlayedByTab) {
    ReachTheTitlesCalendar();
    KeyTo("Tab", State::POP_UP_LOAD, 0.5);
    Key("Return");
    EXPECT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_INGAME && Now() == State::IN_DIALOGUE; },
                               60 * 30))
        << Scene() << " " << QL_ControllerInputManager::StateName(Now());
}

// Tab and the pad's X press the calendar's Continue only as a click could: not while the button
// is hidden or takes no clicks. Shown and taking them again, either asks about the last day.
TEST_F(MenuKeys, TheCalendarsContinueKeysActOnlyOnAButtonThatCouldBeClicked) {
    ReachTheTitlesCalendar();
    auto* calendar = QL_SaveMenuManager::Instance();
    ASSERT_TRUE(calendar && calendar->calendarUIManager && calendar->calendarUIManager->lastPlayedDataUI);
    engine::ui::Button* button = calendar->calendarUIManager->lastPlayedDataUI->continueButton;
    ASSERT_TRUE(button && Shown(button->gameObject()));
    struct Case {
        const char* name;
        bool shown, interactable;
        const char* press;
    };
    const Case cases[] = {
        {"hidden, Tab", false, true, "press Tab"},
        {"hidden, pad X", false, true, "press pad X"},
        {"taking no clicks, Tab", true, false, "press Tab"},
        {"taking no clicks, pad X", true, false, "press pad X"},
        {"shown, pad X", true, true, "press pad X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.press).find("pad") != std::string::npos) Do("attach pad XboxOne", 6);
        button->gameObject()->SetActive(c.shown);
        button->interactable = c.interactable;
        Do(c.press, 12);
        world.RunFor(0.5);
        auto* popUps = QL_PopUpManager::Instance();
        const bool asked = popUps && Shown(popUps->popUpLoadUI->gameObject());
        EXPECT_EQ(asked, c.shown && c.interactable);
        EXPECT_EQ(Now(), c.shown && c.interactable ? State::POP_UP_LOAD : State::CALENDAR_LOAD_GAME)
            << QL_ControllerInputManager::StateName(Now());
    }
}

// The phone by keys over the first line: Tab raises it, an arrow marks an app, Return opens it.
TEST_F(MenuKeys, ThePhoneAppsAreOpenedByKeys) {
    ReachTitleByKeys();
    EnterStory();
    world.RunFor(1.0);
    KeyTo("Tab", State::PHONE_HOME, 1.5);
    Key("Right");
    GameObject* app = Selected();
    ASSERT_NE(app, nullptr);
    Key("Return");
    EXPECT_TRUE(world.RunUntil([] { return Now() != State::PHONE_HOME && Now() != State::TWEENING; }, 240))
        << QL_ControllerInputManager::StateName(Now()) << " after " << app->name;
}

}  // namespace
}  // namespace nc::test
