/*
 * Checks what the pad and keyboard rows do in the dialogue by calling RunPad and RunKeyboard with
 * an explicit state, so no device input is simulated. SetUp builds just enough of the scene for
 * the rows to act on, and the tests read the outcome from the chat panel's active flag and two
 * click counters. The input, the current stage links and the current scene name are global, so
 * TearDown puts them back.
 */
#include <gtest/gtest.h>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/stage/QL_StageLinks.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;
using engine::Input;

// Reports a comic manager in every case, so a test switches only whether a page is showing.
struct ComicStage : QL_StageLinks {
    bool active = false;
    bool HasComicPanelManager() const override { return true; }
    bool comicPanelActive() const override { return active; }
};

// The story scene's dialogue with its controller, the input singleton and the scene links.
struct DialogueRows : ::testing::Test {
    World world;
    // Read while the fixture is constructed, before SetUp overwrites the scene name.
    std::string keepScene = QL_Static::currentScene;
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
        // The fixture and the chat log hold the same panel object. It starts hidden, so finding it
        // active means that an input opened it.
        chatPanel = log->chatLogUI->chatLogUIPanel = engine::GameObject::Create("ChatLogPanel");
        chatPanel->SetActive(false);
        log->chatLogUI->backChatLogButton = engine::GameObject::Create("Back")->AddComponent<engine::ui::Button>();
        log->chatLogUI->backChatLogButton->onClick.AddListener([this] { ++backClicks; });
        auto* autoGo = engine::GameObject::Create("Auto");
        auto* autoButton = autoGo->AddComponent<engine::ui::Button>();
        autoGo->AddComponent<QL_AutoDialogueButton>()->button = autoButton;
        autoButton->onClick.AddListener([this] { ++autoClicks; });
        // One frame runs before the state is set, so the new components have had their first
        // update by then.
        world.Step();
        input->ChangeStateController(S::IN_DIALOGUE);
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture and would dangle once the test object is
        // destroyed.
        QL_StageLinks::current = nullptr;
        QL_Static::currentScene = keepScene;
        Input::Reset();
    }
};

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
        {"InGameScene", S::PHONE_HOME, false, true},  // over the phone too
        {"InGameScene", S::PHONE_NEWSPAPER_DETAIL, false, true},
        {"EndlessModeScene", S::PHONE_DRINK, false, false},
    };
    for (const auto& c : cases) {
        // Hidden again for each row, or a panel opened by an earlier row would make a later one
        // look as if it had opened too.
        chatPanel->SetActive(false);
        QL_Static::currentScene = c.scene;
        stage.active = c.comic;
        QL_InputRows::RunPad(c.state, P::Y);
        EXPECT_EQ(chatPanel->activeSelf(), c.opens) << c.scene << " " << int(c.state) << " comic " << c.comic;
    }
    QL_InputRows::RunPad(S::CHAT_LOG, P::B);
    QL_InputRows::RunKeyboard(S::CHAT_LOG, K::Escape);
    QL_InputRows::RunKeyboard(S::CHAT_LOG, K::Confirm);
    // Three inputs but two clicks: B and Escape each press the back button, Confirm does not.
    EXPECT_EQ(backClicks, 2);
}

// The left bumper runs once without and once with a comic page, which makes 2 clicks; the right
// bumper must add none.
TEST_F(DialogueRows, TheLeftBumperClicksTheAutoButtonEvenDuringAComicPanel) {
    for (bool comic : {false, true}) {
        stage.active = comic;
        QL_InputRows::RunPad(S::IN_DIALOGUE, P::LeftBumper);
    }
    QL_InputRows::RunPad(S::IN_DIALOGUE, P::RightBumper);
    EXPECT_EQ(autoClicks, 2);
}

// The auto button and its listener still exist here. Only the object with QL_GameManager is
// destroyed, with a frame run for that to take effect, and the bumper that clicked in the test
// above then does nothing.
TEST_F(DialogueRows, WithoutTheInGameControllerNothingActs) {
    engine::Destroy(game);
    world.Step();
    QL_InputRows::RunPad(S::IN_DIALOGUE, P::LeftBumper);
    EXPECT_EQ(autoClicks, 0);
}

}  // namespace
}  // namespace nc::test
