/*
 * Runs input rows for a given state and button and checks what reacts in the story scene. Calls to
 * the scene are recorded as text such as "story phone", while the chat panel's visibility and
 * click counters show the other effects. Most tests call RunPad or RunKeyboard directly; one
 * presses a headless pad and steps the world, because there the order within a frame matters.
 * Results also depend on QL_Static::currentScene and stage.active, which the table tests set for
 * each case.
 */
#include <gtest/gtest.h>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/story/QL_AutoDialogueButton.h"
#include "game/story/QL_ChatLogManager.h"
#include "game/story/QL_GameManager.h"
#include "game/story/QL_StageLinks.h"
#include "tests/support/SceneInputLinkRecorder.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;
using engine::Input;

// A comic panel manager is always reported, so the active flag alone decides whether a panel
// counts as playing.
struct ComicStage : QL_StageLinks {
    bool active = false;
    bool HasComicPanelManager() const override { return true; }
    bool comicPanelActive() const override { return active; }
};

// The story scene's dialogue with its controller, the input singleton and the scene links.
struct DialogueRows : ::testing::Test {
    World world;
    SceneInputLinks links;
    ComicStage stage;
    QL_ControllerInputManager* input = nullptr;
    engine::GameObject* game = nullptr;
    engine::GameObject* chatPanel = nullptr;
    int backClicks = 0, autoClicks = 0;

    void SetUp() override {
        Input::Reset();
        QL_StageLinks::current = &stage;
        QL_Static::currentScene = "InGameScene";
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* go = engine::GameObject::Create("Input");
        input = go->AddComponent<QL_ControllerInputManager>();
        input->keyboardHotkeyManager = go->AddComponent<QL_KeyboardHotkeyManager>();
        game = engine::GameObject::Create("Game");
        game->AddComponent<QL_GameManager>();
        auto* log = engine::GameObject::Create("ChatLog")->AddComponent<QL_ChatLogManager>();
        log->chatLogUI = log->gameObject()->AddComponent<QL_ChatLogUI>();
        chatPanel = log->chatLogUI->chatLogUIPanel = engine::GameObject::Create("ChatLogPanel");
        // The panel starts hidden, so finding it active later means that a row opened it.
        chatPanel->SetActive(false);
        log->chatLogUI->backChatLogButton = engine::GameObject::Create("Back")->AddComponent<engine::ui::Button>();
        log->chatLogUI->backChatLogButton->onClick.AddListener([this] { ++backClicks; });
        auto* autoGo = engine::GameObject::Create("Auto");
        auto* autoButton = autoGo->AddComponent<engine::ui::Button>();
        autoGo->AddComponent<QL_AutoDialogueButton>()->button = autoButton;
        autoButton->onClick.AddListener([this] { ++autoClicks; });
        world.Step();
        // Set after the first step, so nothing the new components do during that step can replace
        // the dialogue state.
        input->ChangeStateController(S::IN_DIALOGUE);
        // The phone, once open, takes the input.
        links.story.onOpenSmartPhone = [this] { input->ChangeStateController(S::PHONE_HOME); };
    }
    // QL_StageLinks::current points at a member of this fixture and would dangle once the fixture
    // is gone, so it is cleared here.
    void TearDown() override {
        QL_StageLinks::current = nullptr;
        Input::Reset();
    }
};

TEST_F(DialogueRows, RowsByButtonSceneAndComicPanel) {
    // The cell holds a value of either enum and the pad flag tells which. An empty call means that
    // the row must do nothing: a playing comic panel blocks phone and pause, and the cutscene
    // scene ignores Escape.
    struct Case {
        const char* scene;
        bool comic;
        bool pad;
        int cell;
        const char* call;
    } cases[] = {
        {"InGameScene", false, true, int(P::X), "story phone"},
        {"InGameScene", true, true, int(P::X), ""},
        {"InGameScene", false, true, int(P::RightBumper), ""},
        {"InGameScene", false, true, int(P::Pause), "story pause"},
        {"InGameScene", true, true, int(P::Pause), ""},
        {"InGameScene", false, false, int(K::Escape), "story pause"},
        {"InGameDemoScene", false, false, int(K::SmartPhoneToggle), "story phone"},
        {"InGameScene", true, false, int(K::SmartPhoneToggle), ""},
        {"DailyCutScene", false, false, int(K::Escape), ""},
    };
    for (const auto& c : cases) {
        // A case that opens the phone leaves the controller in PHONE_HOME through the
        // onOpenSmartPhone hook, so the dialogue state is restored each time.
        input->ChangeStateController(S::IN_DIALOGUE);
        QL_Static::currentScene = c.scene;
        stage.active = c.comic;
        if (c.pad) QL_InputRows::RunPad(S::IN_DIALOGUE, static_cast<P>(c.cell));
        else QL_InputRows::RunKeyboard(S::IN_DIALOGUE, static_cast<K>(c.cell));
        // Take also empties the record. The first case leaves "story phone" in it, and the second
        // could not read "" if that stayed behind.
        EXPECT_EQ(links.Take(), c.call) << c.scene << " comic " << c.comic << " cell " << c.cell << " pad " << c.pad;
    }
}

TEST_F(DialogueRows, YOpensTheChatLogBAndEscapeCloseIt) {
    struct Case {
        const char* scene;
        S state;
        bool comic;
        bool opens;
    } cases[] = {
        {"InGameScene", S::IN_DIALOGUE, false, true},
        {"InGameScene", S::IN_DIALOGUE, true, false},
        {"InGameScene", S::BREWING, false, true},
        {"EndlessModeScene", S::BREWING, false, false},  // endless mode has no chat log
        {"InGameScene", S::PHONE_HOME, false, false},
    };
    for (const auto& c : cases) {
        // The first case opens the panel, so it is hidden again before each press.
        chatPanel->SetActive(false);
        QL_Static::currentScene = c.scene;
        stage.active = c.comic;
        // The state is passed in with the button; the loop does not set it on the controller.
        QL_InputRows::RunPad(c.state, P::Y);
        EXPECT_EQ(chatPanel->activeSelf(), c.opens) << c.scene << " " << int(c.state) << " comic " << c.comic;
    }
    // Three presses but two clicks on the back button: B and Escape count, Confirm does not. The
    // clicks are counted by the fixture's listener; whether the panel hides is not checked.
    QL_InputRows::RunPad(S::CHAT_LOG, P::B);
    QL_InputRows::RunKeyboard(S::CHAT_LOG, K::Escape);
    QL_InputRows::RunKeyboard(S::CHAT_LOG, K::Confirm);
    EXPECT_EQ(backClicks, 2);
}

TEST_F(DialogueRows, XThenLeftBumperInOneFrame) {
    ASSERT_TRUE(Input::Headless().Do("attach pad XboxOne"));
    // The controller type must have switched to the joystick before the buttons are pressed, and
    // whatever was recorded on the way is dropped.
    world.Step(2);
    ASSERT_EQ(input->CurrentTypeControllerState(), QL_ControllerInputManager::ControllerType::JOYSTICK);
    links.calls.clear();
    // X opens the phone first, so the bumper of the same frame finds the phone's state, no row.
    Input::Headless().Do("press pad X");
    Input::Headless().Do("press pad LB");
    world.Step(2);
    EXPECT_EQ(links.calls, (std::vector<std::string>{"story phone"}));
    EXPECT_EQ(input->currentState, S::PHONE_HOME);
    // With a comic panel playing X is refused and the bumper clicks the auto button.
    links.calls.clear();
    // The first half ended in PHONE_HOME, where the bumper has no row, so the dialogue state has
    // to be put back.
    input->ChangeStateController(S::IN_DIALOGUE);
    stage.active = true;
    Input::Headless().Do("press pad X");
    Input::Headless().Do("press pad LB");
    world.Step(2);
    EXPECT_TRUE(links.calls.empty());
    // The count runs over both halves. Had the bumper also clicked in the first one, it would be
    // 2.
    EXPECT_EQ(autoClicks, 1);
}

TEST_F(DialogueRows, WithoutTheInGameControllerNothingActs) {
    engine::Destroy(game);
    // The step lets the destruction take effect before any row runs. The input singleton, the
    // stage links and the auto button are still there, so the silence comes from the missing game
    // object alone.
    world.Step();
    for (P b : {P::X, P::LeftBumper, P::Pause}) QL_InputRows::RunPad(S::IN_DIALOGUE, b);
    QL_InputRows::RunKeyboard(S::IN_DIALOGUE, K::Escape);
    EXPECT_EQ(links.Take(), "");
    EXPECT_EQ(autoClicks, 0);
}

TEST_F(DialogueRows, TheCounterNewspaperAnswersAAndSubmitWhenItsButtonIsLive) {
    auto* paper = engine::GameObject::Create("Paper")->AddComponent<engine::ui::Button>();
    int clicks = 0;
    paper->onClick.AddListener([&] { ++clicks; });
    links.story.newspaperButton = paper;
    QL_InputRows::RunPad(S::READING_NEWSPAPER, P::A);
    QL_InputRows::RunKeyboard(S::READING_NEWSPAPER, K::Submit);
    QL_InputRows::RunKeyboard(S::READING_NEWSPAPER, K::Confirm);
    // A and Submit give one click each and Confirm gives none.
    EXPECT_EQ(clicks, 2);
    paper->SetInteractable(false);
    // The same press as before, now on a button that is not interactable: the count stays at 2, so
    // the row respects the button's own state.
    QL_InputRows::RunPad(S::READING_NEWSPAPER, P::A);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace nc::test
