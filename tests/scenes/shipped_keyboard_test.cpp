// The shipped game played from the keyboard (and the mouse where the game wants a pointer):
// Escape pauses the story in dialogue and at the station and the endless station, Return reads
// lines and confirms a typed name, and an order's station and camera go to the customer.
#include "engine/core/Camera.h"
#include "engine/narrative/Stage.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/stage/PortraitSpineController.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedKeyboard : ShippedGame {
    static bool Paused() {
        auto* menu = QL_OptionsUIManager::Instance();
        return menu && Shown(menu->gamePausedCanvasPanel);
    }
    // Escape opens the scene's pause menu over `state` and Escape again gives the screen back.
    void EscapePausesAndResumes(State state) {
        ASSERT_EQ(Now(), state) << QL_ControllerInputManager::StateName(Now());
        Do("press Escape");
        EXPECT_TRUE(Paused()) << QL_ControllerInputManager::StateName(state);
        EXPECT_EQ(Now(), State::MENU_IN_GAME);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        Do("press Escape");
        EXPECT_TRUE(WaitFor(state, 120)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);  // the menu's slide out
        EXPECT_FALSE(Paused());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
};

TEST_F(ShippedKeyboard, EscapePausesTheStoryInDialogueAndAtTheStationWhichGoesToTheCustomer) {
    EnterStory();
    world.RunFor(1.0);
    EscapePausesAndResumes(State::IN_DIALOGUE);

    // Return reads the lines up to the first order: Odalys's, at her stage point.
    ASSERT_TRUE(PressUntil("press Return", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.5);  // the camera's move
    auto* stage = engine::FindFirstObjectByType<PortraitSpineController>();
    auto* camera = engine::FindFirstObjectByType<QL_CameraManager>();
    ASSERT_TRUE(stage && camera && camera->gameCamera);
    const std::string point = stage->GetPositionCharacterByCharacterName("odalys");
    ASSERT_FALSE(point.empty());
    ASSERT_NE(stage->GetPosition(point), nullptr);
    const float expected = stage->GetPosition(point)->transform().position().x + camera->offsetBrewingCamera.x;
    EXPECT_NEAR(camera->gameCamera->transform().position().x, expected, 1e-3f) << point;

    EscapePausesAndResumes(State::BREWING);
}

TEST_F(ShippedKeyboard, EscapePausesTheEndlessStation) {
    Enter(QL_Static::SCENE_ENDLESSMODE);
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    auto* ui = engine::FindFirstObjectByType<QL_EndlessModeUIManager>();
    ASSERT_TRUE(ui && ui->freeBrewModeButton);
    Click(ui->freeBrewModeButton->gameObject());
    ASSERT_TRUE(WaitFor(State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ASSERT_EQ(Now(), State::BREWING);
    Do("press Escape");
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Do("press Escape");
    EXPECT_TRUE(WaitFor(State::BREWING, 120)) << QL_ControllerInputManager::StateName(Now());
}

// On the keys alone (no mouse, no pad) an endless free brew goes to latte art and back: the arrows
// and Return brew coffee, coffee and milk and choose latte art at the glass, and Escape on the
// latte-art screen goes back to the glass, as the pad's B does (nothing took a key there, so the
// screen could not be left), where Return serves the drink.
TEST_F(ShippedKeyboard, EscapeTakesLatteArtBackToTheGlass) {
    Enter(QL_Static::SCENE_ENDLESSMODE);
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    for (const char* key : {"Right", "Return"}) Do(std::string("press ") + key, 10);  // free brew, marked
    ASSERT_TRUE(WaitFor(State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    auto* station = engine::FindFirstObjectByType<QL_EndlessModeDrinkManager>();
    ASSERT_NE(station, nullptr);
    for (const char* key : {"Right", "Return", "Return", "Right", "Right", "Right", "Return"})
        Do(std::string("press ") + key, 20);
    using I = QL_Static::Ingredients;
    ASSERT_EQ(station->glass_value, 3);
    ASSERT_EQ(std::vector<I>(station->arrIngredient.begin(), station->arrIngredient.begin() + 3),
              (std::vector<I>{I::coffee, I::coffee, I::milk}));
    Do("press Return", 10);  // brew
    ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    for (const char* key : {"Down", "Down", "Return"}) Do(std::string("press ") + key, 10);
    ASSERT_TRUE(WaitFor(State::LATTE_ART, 600)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Do("press Escape");
    ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    EXPECT_FALSE(Paused());
    Do("press Return", 10);  // Serve, marked first
    EXPECT_TRUE(WaitFor(State::BREWING, 600)) << QL_ControllerInputManager::StateName(Now());
}

TEST_F(ShippedKeyboard, ReturnConfirmsTheTypedNameOnce) {
    OpenNameEntry();
    if (HasFatalFailure()) return;
    world.RunFor(0.6);
    auto* names = QL_NameKeys::Instance();
    ASSERT_TRUE(names && names->playerNameInput);
    for (int i = 0; i < 12; ++i) Do("press Backspace", 2);
    Do("type Mia");
    EXPECT_EQ(names->playerNameInput->text(), "Mia");
    Do("press Return");
    EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
    world.RunFor(0.5);
    ASSERT_TRUE(PressUntil("press Return", State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
    EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), "Mia");
}

// With every line allowed to be skipped, Ctrl held runs the lines on to the first order alone,
// and without it the lines wait.
TEST_F(ShippedKeyboard, CtrlHeldSkipsTheLinesThatMayBeSkipped) {
    QL_Static::userSettingsData->skipAllText = true;
    EnterStory();
    world.RunFor(2.0);
    ASSERT_EQ(Now(), State::IN_DIALOGUE);  // nothing moves the lines on by itself
    Do("hold Ctrl");
    EXPECT_TRUE(WaitFor(State::BREWING, 60 * 20)) << QL_ControllerInputManager::StateName(Now());
    Do("release Ctrl");
}

// The pad's Y opens the chat log over the phone in the story, and B gives the phone back.
TEST_F(ShippedKeyboard, PadYOpensTheChatLogOverThePhone) {
    EnterStory();
    world.RunFor(1.0);
    Do("attach pad XboxOne");
    Do("press pad X");
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Do("press pad Y");
    ASSERT_TRUE(WaitFor(State::CHAT_LOG, 120)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Do("press pad B");
    EXPECT_TRUE(WaitFor(State::PHONE_HOME, 120)) << QL_ControllerInputManager::StateName(Now());
}

// Picking up the pad on the name-entry screen leaves the name field ready for typing: its cursor
// goes to the keys, and what a physical keyboard types still goes into the name.
TEST_F(ShippedKeyboard, ThePadTakenUpOnNameEntryKeepsTheFieldTyping) {
    ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Click(QL_ProfileUIManager::Instance()->profileSlotUIList[0]->button->gameObject());
    ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.6);
    auto* field = QL_NameKeys::Instance()->playerNameInput;
    field->DeactivateInputField();
    Do("attach pad XboxOne");
    EXPECT_EQ(QL_ControllerInputManager::Instance()->CurrentTypeControllerState(),
              QL_ControllerInputManager::ControllerType::JOYSTICK);
    Do("type Mia");
    EXPECT_EQ(field->text(), "Mia");
    EXPECT_TRUE(field->isFocused());
}

}  // namespace
}  // namespace nc::test
