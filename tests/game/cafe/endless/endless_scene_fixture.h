/*
 * Builds the endless-mode scene for a test and drives it as a player would, through clicks, held
 * mouse buttons and simulated time. SetUp fills the static catalogues and the profile first, then
 * builds the scene, swaps in the recorders and runs two frames; TearDown empties the statics again
 * so that nothing reaches the next test. The helpers follow the order of play: Start leaves the
 * mode selection, Brew fills and brews a glass, and Pour works on the latte-art cup. They wait on
 * the shared input state, not on fixed times, to know that a step is over.
 */
#pragma once
// The endless-mode scene as it ships, over the shipped content, with recording stand-ins for the
// phone (unless a test keeps the scene's own) and the pause menu (the camera is the scene's own),
// and a player who reads every monologue line at once.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/endless/QL_EndlessModeDialogManager.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/endless/QL_EndlessModeStatusPanel.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "scenes/EndlessModeScene.h"
#include "tests/game/cafe/endless/endless_fixture.h"
#include "tests/game/core/widgets_fixture.h"

namespace nc::test {

// Takes the calls the game makes to its phone and pause menu and only notes them, so a test can
// check that they were made.
struct RecordingEndlessLinks {
    struct Phone : QL_EndlessPhoneLink {
        // Keeps the changeState argument of each close, in call order.
        std::vector<bool> closed;
        int firstSong = 0;
        void CloseSmartPhone(bool changeState) override { closed.push_back(changeState); }
        void PlayFirstMusicShufflePlaylist() override { ++firstSong; }
    } phone;
    struct Pause : QL_EndlessPauseMenuLink {
        int quit = 0, overlayHidden = 0;
        void QuitGameButtonClick() override { ++quit; }
        // Adds one only when the overlay is switched off: !on is 1 for false and 0 for true.
        void ShowPauseOverlay(bool on) override { overlayHidden += !on; }
    } pause;
};

// The scene, its recorders and the player's actions in one fixture.
struct EndlessScene : ::testing::Test {
    using Mode = QL_EndlessModeManager::GameMode;
    using State = QL_ControllerInputManager::State;
    // Declared before the scene, so it is constructed first and destroyed after it.
    WidgetScene world;
    scenes::EndlessModeScene s;
    RecordingEndlessLinks links;
    RecordingCustomer customer;
    bool scenePhone = false;  // set in a test's constructor to keep the scene's phone
    // The current scene name is static, so the value found by SetUp is held here for TearDown to
    // put back.
    std::string keepScene;

    static QL_GameStatisticType Serve() { return QL_GameStatisticType::SERVE_DRINK; }
    // Builds the statistic key for served drinks, which SetUp uses to create the entries and Stat
    // to read them.
    static std::string Key(const char* extra) { return QL_GameStatisticData::ConvertToKey(Serve(), extra); }

    void SetUp() override {
        // A fixed seed makes the random draws the same on every run.
        engine::Random::InitState(7);
        engine::Localization::EnsureLoaded();
        engine::Localization::SetCurrentLanguage("English");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        QL_Static::haveBeenInitialized = true;
        keepScene = QL_Static::currentScene;
        QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
        const auto& lib = EndlessStationScene::Content();
        // Each catalogue is keyed by its record's own identifier: the ingredient type, the drink
        // ID or the character's name key. They are filled before the scene is built.
        for (const auto& r : lib.ingredients) QL_Static::ingredientList[r->ingredientType] = r;
        for (const auto& d : lib.predefinedDrinks) QL_Static::allPredefinedDrinkList[d->drinkID] = d;
        for (const auto& c : lib.characters) QL_Static::allCharacterDataList[c->characterNameKey] = c;
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        // Creates the two serve counters in the fresh profile before play starts.
        for (const char* extra : {"Survival", "SurvivalCorrect"})
            QL_Static::profileData->gameStatisticSaveDataDictionary.Add(Key(extra), std::make_shared<QL_GameStatisticSaveData>());
        s = scenes::BuildEndlessModeScene();
        // Has to follow the build, which assigns the whole of s and would overwrite the recorder.
        s.generator->customer = &customer;
        // Both the link and the manager are replaced, so the game reaches the recorder and no
        // phone of the scene stays behind. The flag is read here, after the test's constructor has
        // run.
        if (!scenePhone) {
            s.game->links.phone = &links.phone;
            s.game->smartPhoneManager.reset();
        }
        s.game->links.pauseMenu = &links.pause;
        // Reports a submit press whenever an active dialog's writer is waiting for input, so a
        // monologue moves on without a test pressing anything. It captures nothing from the
        // fixture.
        engine::narrative::DialogInput::inputSource = [] {
            engine::narrative::DialogInputSample sample;
            for (auto* d : engine::narrative::SayDialog::ActiveSayDialogs())
                if (d->GetWriter() && d->GetWriter()->IsWaitingForInput()) sample.submitPressed = true;
            return sample;
        };
        world.world.Step(2);
    }
    void TearDown() override {
        // The source, the time scale and the catalogues are global and would otherwise carry over
        // into the next test in the same process.
        engine::narrative::DialogInput::inputSource = nullptr;
        engine::Time::SetTimeScale(1);
        QL_Static::ingredientList.clear();
        QL_Static::allPredefinedDrinkList.clear();
        QL_Static::allCharacterDataList.clear();
        QL_Static::profileData.reset();
        QL_Static::localizer.reset();
        QL_Static::haveBeenInitialized = false;
        QL_Static::currentScene = keepScene;
        QL_Static::statsLocalization.clear();
        QL_DrinkManager::predifiendDrinkLocList.clear();
        QL_DrinkManager::ingredientsLocList.clear();
    }

    State Input() const { return world.input->currentState; }
    float Stat(const char* extra) const { return QL_Static::profileData->GetGameStatisticProgress(Key(extra)); }
    // A failed assertion here leaves only this helper; the calling test runs on unless it checks
    // for fatal failures itself.
    void Click(engine::ui::Button* b) { ASSERT_TRUE(engine::ui::driver::Click(b->gameObject())); }

    // From the mode selection into play.
    void Start(Mode mode) {
        Click((mode == Mode::CHALLENGEMODE ? s.ui->challengeModeButton : s.ui->freeBrewModeButton)->button);
        // The click only starts the change of mode, so the helper waits until the station has the
        // input before it checks the game state.
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }));
        ASSERT_EQ(s.game->currentState, GameState::ENDLESS_MODE_INGAME);
    }
    // Returns null when no button carries the kind. Click dereferences what it is given, so ask
    // only for ingredients the station offers.
    engine::ui::Button* ButtonOf(QL_Static::Ingredients kind) const {
        for (auto* b : s.station->ingredientsButtons)
            if (b->GetComponent<QL_IngredientButton>()->value == kind) return b;
        return nullptr;
    }
    // Fills the slots by clicks, brews and waits for the glass.
    void Brew(const std::vector<QL_Static::Ingredients>& kinds) {
        // Waits for brewing first, so it can be called while the previous order is still
        // finishing.
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }));
        world.world.RunFor(0.6);
        for (auto k : kinds) Click(ButtonOf(k));
        Click(s.station->brewingButton);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }));
    }
    // Reads the drink that random-ingredient and drink-name requests leave on the station.
    std::vector<QL_Static::Ingredients> Requested() const {
        return EndlessStationScene::Kinds(s.station->randomRequestDrink);
    }
    // Half a second of pouring at the centre of the latte-art cup, by the mouse held there.
    void Pour() {
        engine::ui::driver::Hover(s.latteArt->latteArtRawImage->gameObject());
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and
        // (300, 400) give (200, 300).
        const auto c = s.latteArt->latteArtRawImage->rectTransform()->GetWorldCorners();
        engine::Input::Headless().PlaceMouse((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
        world.world.RunFor(0.5);
        // Without the release the button would stay down and the pouring would go on in whatever
        // the test does next.
        engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
    }
};

}  // namespace nc::test
