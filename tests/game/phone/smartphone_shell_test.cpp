// The phone shell: raising and lowering, refusals, app history and splash, Tab, routing to the
// endless scene, the date line.
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/persistence/QL_DrinkSaveData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

// Drives the raised phone through the fixture's helpers, with waits matched to the two animations:
// 0.7 s covers a slide, 1.1 s covers an app's splash and fade. Tests that look inside an animation
// call OpenSmartPhone or Click directly and run a shorter time, because Raise and OpenApp return
// only after it has ended. Records that a page lists are added to the static lists and the profile
// before the page opens. Most checks pair the input state with the game state, since the phone
// changes both.
class SmartPhoneShellTest : public PhoneFixture {
protected:
    // A recipe unlocked and still new.
    static void UnlockNewLatte() {
        // The drink goes in twice under the same ID: the definition into the static list, the
        // unlock into the profile. Both are keyed "latte", so a change to one ID has to be made to
        // the other as well.
        auto drink = std::make_shared<QL_ScriptablePredefinedDrink>();
        drink->drinkID = "latte";
        drink->baseIngredient = QL_Static::Ingredients::coffee;
        QL_Static::allPredefinedDrinkList.insert("latte", drink);
        QL_Static::profileData->UnlockedDrinkList().push_back(std::make_shared<QL_DrinkSaveData>("latte", true));
    }
    // World-space bounds of a rectangle (the canvas maps one unit to one screen pixel).
    static engine::Rect Bounds(engine::GameObject* go) {
        // Corners 0 and 2 are diagonal opposites, lower left and upper right, so their difference
        // gives width and height. Corners (100, 50) and (300, 450) give x 100, y 50, width 200,
        // height 400.
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer, bool checkY) {
        // Half a pixel absorbs float rounding from nested layouts: an inner left edge at 99.6
        // still counts as inside an outer edge at 100, one at 99.4 does not.
        constexpr float slack = 0.5f;
        return inner.x >= outer.x - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
               (!checkY || (inner.y >= outer.y - slack && inner.y + inner.height <= outer.y + outer.height + slack));
    }
    // Every shown picture and text of the raised phone stays on the phone (a list's rows within
    // the list's width; they scroll up and down), and every text is big enough to read.
    void ExpectTidy(const std::string& page) {
        engine::GameObject* panel = phone->smartPhonePanel->gameObject();
        const engine::Rect body = Bounds(panel);
        EXPECT_TRUE(Inside(body, {0, 0, 1920, 1080}, true)) << page;
        for (auto* g : panel->GetComponentsInChildren<engine::ui::Graphic>()) {
            // Finds the nearest ancestor that scrolls, or null. The walk starts at the parent, so
            // a graphic on the scrolling object itself is measured against the phone body, height
            // included, unless it sits in another list.
            engine::GameObject* list = nullptr;
            for (engine::GameObject* up = g->gameObject()->Parent(); up && !list; up = up->Parent())
                if (up->GetComponent<engine::ui::ScrollRect>()) list = up;
            const engine::Rect r = Bounds(g->gameObject());
            // Inside a list the bounds are the list's and the vertical test is switched off, as
            // rows scrolled out of view lie above or below it. Outside a list both axes are held
            // to the phone body.
            EXPECT_TRUE(Inside(r, list ? Bounds(list) : body, !list)) << page << ": " << g->gameObject()->name;
            if (auto* t = dynamic_cast<engine::ui::Text*>(g)) {
                EXPECT_GE(t->fontSize, 15) << page << ": " << t->gameObject()->name;
            }
        }
    }
};

// Visits the home screen and each app's first page, then the inner pages. One recipe and one
// introduced friend are added before the raise, so the lists have a row 0 for the later clicks to
// index.
TEST_F(SmartPhoneShellTest, EveryPageFitsOnTheRaisedPhone) {
    UnlockNewLatte();
    auto friendRecord = std::make_shared<QL_ScriptableCharacterData>();
    friendRecord->characterNameKey = "maya";
    QL_Static::allCharacterDataList.insert("maya", friendRecord);
    QL_Static::profileData->UnlockedCharacterDataList().push_back(
        std::make_shared<QL_CharacterUnlockedData>("maya", std::vector<int32_t>{0, 1, 2}, true));
    Raise();
    ExpectTidy("home");
    const std::pair<const char*, engine::ui::Button*> apps[] = {{"recipes", phone->recipesDrinkAppButton},
                                                                {"social", phone->socialMediaAppButton},
                                                                {"newspaper", phone->newsPaperAppButton},
                                                                {"music", phone->musicAppButton}};
    for (const auto& [name, icon] : apps) {
        OpenApp(icon);
        ExpectTidy(name);
        // Each app icon is on the home screen, so the test returns there before the next one is
        // clicked.
        Click(phone->homeSmartPhoneButton);
    }
    OpenApp(phone->recipesDrinkAppButton);
    Click(phone->recipesDrinkScreenpanel->combinedDrinkItemList[0]->openDescButton);
    // The unfolded row, like the profile page further down, needs a few frames after the click
    // before its bounds are measured.
    RunFor(0.1);
    ExpectTidy("recipe unfolded");
    Click(phone->homeSmartPhoneButton);
    OpenApp(phone->socialMediaAppButton);
    Click(phone->socialMediaScreenPanel->friendListCharacterUIs[0]->friendListButton);
    RunFor(0.1);
    ExpectTidy("profile");
    Click(phone->homeSmartPhoneButton);
    OpenApp(phone->musicAppButton);
    phone->MusicApp()->OpenPlaylist();
    ExpectTidy("playlist");
}

TEST_F(SmartPhoneShellTest, RaisesFromDialogueToTheHomeScreen) {
    // A new recipe lights the phone button's dot while the phone is down.
    UnlockNewLatte();
    // The fixture has already run Init by the time the recipe is added, so the dot is refreshed by
    // hand here.
    phone->RefreshSmartPhoneNotification();
    ASSERT_TRUE(phone->smartPhoneNotificationImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PhoneY(), -1000);
    // Half the grid less its paddings (10 on each side), whatever size the scene gives the grid.
    const engine::Rect grid = engine::ui::RectOf(phone->homeScreenGridLayout->gameObject())->rect();
    // A grid 400 wide and 600 high, for example, gives cells of 180 by 280.
    EXPECT_EQ(phone->homeScreenGridLayout->cellSize, (engine::Vector2{grid.width * 0.5f - 20, grid.height * 0.5f - 20}));
    EXPECT_TRUE(phone->openSmartPhoneButton->gameObject()->activeSelf());

    // Opened without Raise, so the slide can be seen while it runs: still moving at 0.3 s, at rest
    // by 0.7 s.
    phone->OpenSmartPhone();
    EXPECT_EQ(Input(), S::TWEENING);
    RunFor(0.3);
    EXPECT_TRUE(phone->isTweening);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(PhoneY(), QL_SmartPhoneManager::OPEN_SMARTPHONE_POSITION);
    EXPECT_EQ(game->GetGameState(), GameState::SMART_PHONE);
    EXPECT_EQ(Input(), S::PHONE_HOME);
    EXPECT_EQ(phone->lastActiveState(), S::IN_DIALOGUE);
    EXPECT_TRUE(phone->homeScreenPanel->activeSelf());
    EXPECT_FALSE(phone->smartPhoneNotificationImage->gameObject()->activeSelf());
    EXPECT_FALSE(phone->openSmartPhoneButton->gameObject()->activeSelf());
    EXPECT_TRUE(phone->recipesDrinkAppNotificationImage->gameObject()->activeSelf());  // the icon keeps its dot

    // Back on the home screen lowers it and the cafe gets its state back.
    phone->BackButtonFunctionDelegate();
    RunFor(0.7);
    EXPECT_FALSE(phone->IsActive());
    EXPECT_FLOAT_EQ(PhoneY(), -1000);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    EXPECT_TRUE(phone->smartPhoneNotificationImage->gameObject()->activeSelf());
}

// Each case has one reason to refuse. The first four vary the input state with the cafe buttons
// on; the fifth uses IN_DIALOGUE, which normally opens the phone, with the buttons off; the last
// asks again during a slide.
TEST_F(SmartPhoneShellTest, RaiseIsRefusedWhileTheCafeIsBusy) {
    auto* canvasUi = engine::GameObject::Create("CanvasUI")->AddComponent<QL_CanvasUIManager>();
    engine::Engine::FlushCreation();
    struct Case {
        const char* name;
        S state;
        bool buttons;
        bool midSlide;
    };
    const Case cases[] = {{"tweening", S::TWEENING, true, false},
                          {"viewing the glass", S::VIEWING_GLASS, true, false},
                          {"endless result", S::ENDLESS_RESULT, true, false},
                          {"endless monologue", S::ENDLESS_DIALOGUE, true, false},
                          {"cafe buttons off", S::IN_DIALOGUE, false, false},
                          {"mid-slide", S::BREWING, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasUi->ingameButtonInteractable = c.buttons;
        // The first raise is accepted and cut into at 0.2 s. The state is then forced from
        // TWEENING to BREWING, so that only the running slide is left to refuse the second call.
        if (c.midSlide) {
            SetInput(S::IN_DIALOGUE);
            phone->OpenSmartPhone();
            RunFor(0.2);
        }
        SetInput(c.state);
        phone->OpenSmartPhone();
        EXPECT_EQ(Input(), c.state);
        // In the mid-slide case this is the telling check: an accepted second raise would have
        // recorded BREWING over the IN_DIALOGUE stored by the first.
        EXPECT_EQ(phone->lastActiveState(), S::IN_DIALOGUE);
        // Mid-slide the phone is already on its way up from the accepted raise, so being active
        // says nothing about the refusal.
        if (!c.midSlide) {
            EXPECT_FALSE(phone->IsActive());
        }
        RunFor(0.7);
    }
}

// An app's history decides how it opens: with entries left it resumes on the last page at once,
// with none it plays the splash. Closing the phone keeps the entries, while going back removes
// them one by one.
TEST_F(SmartPhoneShellTest, AReopenedAppResumesOnItsInnerPageWithoutSplash) {
    auto* music = phone->MusicApp();
    ASSERT_NE(music, nullptr);
    Raise();
    Click(phone->musicAppButton);
    EXPECT_TRUE(SplashShown());
    EXPECT_EQ(Input(), S::TWEENING);
    RunFor(1.1);
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(Input(), S::PHONE_MUSIC_NOW_PLAYING);
    music->OpenPlaylist();
    EXPECT_EQ(Input(), S::PHONE_MUSIC);

    phone->CloseSmartPhone(true);
    RunFor(0.7);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    Raise();
    EXPECT_FALSE(music->gameObject()->activeSelf());  // the home screen shows first
    Click(phone->musicAppButton);
    // One step is enough because no splash runs; waiting as OpenApp does would hide a splash that
    // had wrongly played.
    world.Step();
    EXPECT_FALSE(SplashShown());
    EXPECT_TRUE(music->musicAppPlaylistUI->gameObject()->activeSelf());
    EXPECT_EQ(Input(), S::PHONE_MUSIC);

    // Back twice: the playlist, then the app; the next opening splashes again.
    phone->BackButtonFunctionDelegate();
    EXPECT_EQ(Input(), S::PHONE_MUSIC_NOW_PLAYING);
    phone->BackButtonFunctionDelegate();
    EXPECT_EQ(game->GetGameState(), GameState::SMART_PHONE_HOME);
    EXPECT_TRUE(phone->homeScreenPanel->activeSelf());
    EXPECT_TRUE(music->historyBackButton.empty());
    Click(phone->musicAppButton);
    EXPECT_TRUE(SplashShown());
}

// Unlike Back, which empties the history on leaving an app's first page, Home leaves that entry in
// place.
TEST_F(SmartPhoneShellTest, HomeButtonGivesThePhoneItsOwnState) {
    Raise();
    OpenApp(phone->musicAppButton);
    ASSERT_EQ(Input(), S::PHONE_MUSIC_NOW_PLAYING);
    Click(phone->homeSmartPhoneButton);
    EXPECT_EQ(Input(), S::PHONE_HOME);
    EXPECT_EQ(game->GetGameState(), GameState::SMART_PHONE_HOME);
    EXPECT_EQ(phone->musicScreenPanel->historyBackButton.size(), 1u);  // kept for the next opening
}

TEST_F(SmartPhoneShellTest, TabDuringTheSplashClosesAndTheAppNeverOpens) {
    Raise();
    Click(phone->socialMediaAppButton);
    RunFor(0.3);
    PressTab();
    // Reaches 1.3 s after the click, past the 1.1 s an app needs to open, so an opening left
    // pending by the close would show up in the checks below.
    RunFor(1.0);
    EXPECT_FALSE(phone->IsActive());
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(Input(), S::IN_DIALOGUE);
    EXPECT_NE(game->GetGameState(), GameState::SMART_PHONE_SOCMED);
    EXPECT_TRUE(phone->socialMediaScreenPanel->historyBackButton.empty());
    EXPECT_FALSE(phone->isTweening);

    // A close or an app icon while the phone is down does nothing.
    phone->CloseSmartPhone(true);
    Click(phone->musicAppButton);
    EXPECT_FALSE(phone->isTweening);
    EXPECT_FALSE(SplashShown());
}

// Stands in for the endless controller and logs the states it is sent, in order. Only SMART_PHONE
// also changes the input state, to PHONE_HOME; the others are just recorded. The phone pointer is
// borrowed from the fixture.
class RecordingEndless : public QL_PhoneSceneLink {
public:
    QL_SmartPhoneManager* phone = nullptr;
    std::vector<GameState> states;
    void ChangeInGameState(GameState s) override {
        states.push_back(s);
        if (s == GameState::SMART_PHONE) QL_ControllerInputManager::Instance()->ChangeStateController(
            QL_ControllerInputManager::State::PHONE_HOME);
    }
    QL_SmartPhoneManager* SmartPhone() override { return phone; }
};

TEST_F(SmartPhoneShellTest, InTheEndlessSceneStatesGoToTheEndlessController) {
    RecordingEndless endless;
    endless.phone = phone;
    // The link is a static pointer to a local of this test; the fixture's TearDown sets it back to
    // null before another test starts.
    QL_PhoneSceneLink::endless = &endless;
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
    SetInput(S::BREWING);
    Raise();
    OpenApp(phone->newsPaperAppButton);
    phone->CloseSmartPhone(true);
    RunFor(0.7);
    // The raise sends the first state, the app icon the next two (TWINNING for the splash, then
    // the app's own), and the close the last.
    EXPECT_EQ(endless.states, (std::vector<GameState>{GameState::SMART_PHONE, GameState::TWINNING,
                                                       GameState::SMART_PHONE_NEWS, GameState::CLOSE_SMART_PHONE}));
    EXPECT_EQ(game->GetGameState(), GameState::LOAD_GAME_STATE);  // the story controller heard nothing
}

TEST_F(SmartPhoneShellTest, DateLineShowsTheFullWeekdayAndIsRedrawnOnEachRaise) {
    // The date is a Tuesday in September because the fixture's term table holds only that weekday
    // and that month; another date needs its own rows in Terms.
    QL_Static::inGameDate = QL_Static::MakeDateTime(2020, 9, 22);
    Raise();
    EXPECT_EQ(phone->smartphoneDateText->text, "Tuesday, September 22nd, 2020");
    phone->CloseSmartPhone(true);
    RunFor(0.7);
    engine::Localization::SetCurrentLanguage("German");
    Raise();
    // The weekday is put in front of the translated pattern. The German pattern has no [ORDINAL],
    // so the "nd" of the English line disappears.
    EXPECT_EQ(phone->smartphoneDateText->text, "Dienstag, 22. September 2020");
}

// The scrollable distance is content height less view height, with a view of 400: the cases give
// 0, -200, -400 and 800, and only the positive one may move.
TEST_F(SmartPhoneShellTest, ScrollerMovesOnlyAContentTallerThanItsView) {
    auto* scrollGo = engine::ui::CreateUIObject("Scroll", canvas, {400, 400});
    auto* scroll = scrollGo->AddComponent<engine::ui::ScrollRect>();
    auto* content = engine::ui::CreateUIObject("Content", scrollGo, {400, 400});
    scroll->content = engine::ui::RectOf(content);
    auto* row = engine::ui::CreateUIObject("Row", content, {400, 50});
    engine::Engine::FlushCreation();
    struct Case {
        float contentHeight, rowY;
        bool moves;
    };
    // Equal heights (a zero divisor), a shorter content and a content of no height stay put.
    for (const Case& c : {Case{400, -150, false}, Case{200, -150, false}, Case{0, 0, false}, Case{1200, -500, true}}) {
        scroll->content->sizeDelta = {400, c.contentHeight};
        // Starts at the top, so that the row 500 down in the tall content calls for a visible
        // move.
        scroll->SetVerticalNormalizedPosition(1);
        engine::ui::RectOf(row)->SetAnchoredPositionY(c.rowY);
        // Read back instead of assumed to be 1, so the comparison holds whatever position the
        // scroller reports for content that cannot scroll.
        const float before = scroll->verticalNormalizedPosition();
        QL_SmartPhoneApps::ScrollerAdjuster(scroll, row);
        EXPECT_EQ(scroll->verticalNormalizedPosition() != before, c.moves) << c.contentHeight;
    }
}

}  // namespace
}  // namespace nc::test
