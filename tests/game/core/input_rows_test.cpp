#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "tests/support/World.h"

using engine::Input;
using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;

namespace {

// Two screens register rows for their own states, from their own code, as screen files do.
struct TwoScreens : ::testing::Test {
    nc::test::World world;
    std::vector<std::string> calls;
    QL_ControllerInputManager* input = nullptr;
    engine::ui::EventSystem* events = nullptr;

    void SetUp() override {
        auto log = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        QL_InputRows::Pad("title", {S::MAIN_MENU, S::OPTION_MAIN_MENU}, {P::Up, P::UpHold}, log("title up"));
        QL_InputRows::Pad("title", {S::MAIN_MENU}, {P::A}, [this] {
            calls.push_back("title A");
            input->ChangeStateController(S::BREWING);  // later buttons of the frame see the new state
        });
        QL_InputRows::Removed("title", {S::MAIN_MENU}, log("title clears arrows"));
        QL_InputRows::Pad("brewing", {S::BREWING}, {P::B}, log("brewing reset"));
        QL_InputRows::Pad("brewing", {S::BREWING}, {P::X}, log("brewing phone"));
        QL_InputRows::PluggedIn("brewing", {S::BREWING}, log("brewing focus"));
        QL_InputRows::Keyboard("brewing", {S::BREWING}, {K::Escape}, log("brewing pause"));
        QL_InputRows::Keyboard("brewing", {S::LATTE_ART}, {K::RotateCupRight}, log("cup +1"));
        QL_InputRows::Keyboard("title", {S::INPUT_NAME}, {K::Confirm}, log("confirm name"));
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* go = engine::GameObject::Create("Input");
        input = go->AddComponent<QL_ControllerInputManager>();
        input->keyboardHotkeyManager = go->AddComponent<QL_KeyboardHotkeyManager>();
        world.Step();
    }
    // The rows above took cells of the game's own screens; the next test finds the game's rows.
    void TearDown() override { QL_InputRows::RegisterScreens(); }
    void Press(const char* command, int frames = 2) {
        ASSERT_TRUE(Input::Headless().Do(command));
        world.Step(frames);
    }
};

TEST_F(TwoScreens, PadButtonsRunTheRowOfTheCurrentState) {
    Press("attach pad XboxOne");
    input->ChangeStateController(S::MAIN_MENU);
    calls.clear();
    Press("press pad DPadUp");
    Press("press pad B");  // no B row on the title: nothing
    Press("press pad X");
    input->ChangeStateController(S::MAIN_MENU);
    Input::Headless().Do("press pad A");
    Press("press pad B");  // same frame as A, which moved to BREWING
    input->ChangeStateController(S::TWEENING);
    Press("press pad B");
    Press("press pad DPadUp");
    EXPECT_EQ(calls, (std::vector<std::string>{"title up", "title A", "brewing reset"}));
}

TEST_F(TwoScreens, HotkeysRunInTheirOrderAndCupTurnsEveryFrame) {
    input->ChangeStateController(S::LATTE_ART);
    Input::Headless().HoldKey(engine::Key::E);
    world.Step(3);
    Input::Headless().ReleaseKey(engine::Key::E);
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>(3, "cup +1")));
    calls.clear();
    input->ChangeStateController(S::BREWING);
    Press("press Escape");
    input->ChangeStateController(S::INPUT_NAME);
    Press("press Return");  // Submit has no row here, Confirm runs once
    input->ChangeStateController(S::MAIN_MENU);
    Press("press Escape");
    EXPECT_EQ(calls, (std::vector<std::string>{"brewing pause", "confirm name"}));
}

TEST_F(TwoScreens, DeviceChangeTablesAndTheAnyOtherStateRow) {
    auto* picked = engine::GameObject::Create("picked");
    struct Case {
        S state;
        bool selectionKept;
        const char* call;
    } cases[] = {
        {S::MAIN_MENU, true, "title clears arrows"},  // its own row, which leaves the selection
        {S::GALLERY, false, ""},                      // any other state: the selection is cleared
        {S::TWEENING, true, ""},                      // nothing at all
    };
    for (const auto& c : cases) {
        calls.clear();
        events->SetSelectedGameObject(picked);
        input->ChangeStateController(c.state);
        input->CheckRemovedState();
        EXPECT_EQ(events->currentSelectedGameObject() == picked, c.selectionKept) << static_cast<int>(c.state);
        EXPECT_EQ(calls.empty() ? "" : calls.front(), std::string(c.call));
    }
    calls.clear();
    input->ChangeStateController(S::BREWING);
    Press("attach pad PS4");  // switching to the pad reselects through the state's row
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls, std::vector<std::string>(calls.size(), "brewing focus"));
    QL_InputRows::PluggedIn("brewing", {S::TWEENING}, [] {});
    EXPECT_TRUE(world.log.Contains("takes no input"));
}

}  // namespace
