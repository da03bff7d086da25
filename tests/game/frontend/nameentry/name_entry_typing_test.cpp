// The name-entry screen of the real title, reached and played by the keyboard, the pad and the
// mouse: what the player types on a physical keyboard goes into the name, wherever the screen's
// cursor is when the typing starts.
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct NameEntryTyping : ShippedGame {
    engine::ui::InputField* field = nullptr;

    static engine::GameObject* Marked() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
    // From the gate to an empty card's name entry, ready for typing.
    void OpenNameEntry() {
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        Click(QL_ProfileUIManager::Instance()->profileSlotUIList[0]->button->gameObject());
        ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.6);
        field = QL_NameKeys::Instance()->playerNameInput;
        ASSERT_NE(field, nullptr);
    }
    // A headless command, or "click NAME" for the mouse on the shown object of that name.
    void Step(const std::string& step) {
        if (step.rfind("click ", 0) == 0) return Click(engine::ui::driver::FindShown(step.substr(6)));
        Do(step, 10);
    }
    static std::string Question() {
        auto* question = QL_PopUpManager::Instance()->popUpConfirmationUI;
        return question && question->popUpText ? question->popUpText->text : std::string();
    }
};

// One way through: how the question about a name is asked and answered No, and how the cursor
// then leaves the emptied name's field.
struct Way {
    const char* name;
    std::vector<std::string> ask;
    const char* answerNo;
    std::vector<std::string> leaveField;
};
const std::vector<std::string> kByPad = {"attach pad PS4", "press pad Start"};  // the default name
const std::vector<std::string> kByKeyboard = {"type Mia", "press Return"};
const std::vector<std::string> kByMouse = {"type Mia", "click Submit"};
const std::vector<std::string> kByKeys = {"press Return", "press LeftArrow", "press LeftArrow"};
const std::vector<std::string> kByClickBeside = {"place mouse 60 60", "press mouse left"};
const Way kWays[] = {
    {"NoByPadBThenTheKeys", kByPad, "press pad B", kByKeys},
    {"NoByEscapeThenTheKeys", kByKeyboard, "press Escape", kByKeys},
    {"NoClickedThenAClickBesideTheKeys", kByMouse, "click No", kByClickBeside},
    {"NoByPadBThenAClickBesideTheKeys", kByPad, "press pad B", kByClickBeside},
};
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

struct NameEntryWays : NameEntryTyping, ::testing::WithParamInterface<Way> {};

// The question about a name answered No (by the pad, the keyboard or the mouse), the name then
// emptied and the cursor taken off the field: by Return on the empty name and the arrows onto
// the on-screen keys, or by a click beside the keys. Typing a name then writes it into the field,
// which takes the keyboard back, and Return asks about that name (the keys typed into nothing,
// with no way off the screen).
TEST_P(NameEntryWays, TypingReachesTheNameWhereverTheCursorWent) {
    const Way& way = GetParam();
    OpenNameEntry();
    for (const std::string& step : way.ask) Step(step);
    ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION);
    const std::string asked = field->text();
    EXPECT_NE(Question().find(asked), std::string::npos) << Question();
    world.RunFor(0.5);
    Step(way.answerNo);
    ASSERT_TRUE(WaitFor(State::INPUT_NAME, 60)) << QL_ControllerInputManager::StateName(Now());
    EXPECT_EQ(field->text(), asked);
    for (int i = 0; i < 12 && !field->text().empty(); ++i) Step("press Backspace");
    ASSERT_EQ(field->text(), "");
    for (const std::string& step : way.leaveField) Step(step);
    ASSERT_FALSE(field->isFocused());  // the cursor is off the field
    ASSERT_EQ(Now(), State::INPUT_NAME);

    Step("type Zoe");
    EXPECT_EQ(field->text(), "Zoe");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(Marked(), field->gameObject());
    EXPECT_TRUE(Shown(QL_MainMenuManager::Instance()->inputNameCanvasPanel));
    Step("press Return");
    EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_NE(Question().find("Zoe"), std::string::npos) << Question();
}

INSTANTIATE_TEST_SUITE_P(Ways, NameEntryWays, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

// Space on an on-screen key the arrows marked presses that key, even with the blank a window's
// keyboard types beside it; Backspace typed after a click beside the keys takes a character off
// the name.
TEST_F(NameEntryTyping, SpaceOnAMarkedKeyPressesItAndBackspaceStillErases) {
    OpenNameEntry();
    Step("press Backspace");
    ASSERT_EQ(field->text(), "");
    for (const char* step : {"press Return", "press LeftArrow", "press LeftArrow"}) Step(step);
    ASSERT_EQ(Marked(), engine::ui::driver::FindShown("C"));
    ASSERT_TRUE(engine::Input::Headless().Do("press Space"));
    ASSERT_TRUE(engine::Input::Headless().Do("type  "));
    world.Step(3);
    EXPECT_EQ(field->text(), "C");
    Step("type at");
    EXPECT_EQ(field->text(), "Cat");
    for (const char* step : {"place mouse 60 60", "press mouse left"}) Step(step);
    ASSERT_FALSE(field->isFocused());
    Step("press Backspace");
    EXPECT_EQ(field->text(), "Ca");
    EXPECT_TRUE(field->isFocused());
}

// Played by the pad alone, name entry comes with its cursor on the first key, so the first A
// types that key over the default name (the field the cursor stood on showed no mark and took A
// for nothing); the stick walks on and Start asks about the name. A pad taken up on the screen
// puts its cursor there too, and a physical keyboard still types into the name.
TEST_F(NameEntryTyping, ThePadTypesFromItsFirstPress) {
    Do("attach pad Xbox");
    ASSERT_TRUE(PressUntil("press pad A", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Do("press pad A");
    ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.6);
    field = QL_NameKeys::Instance()->playerNameInput;
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Marked(), engine::ui::driver::FindShown("A"));
    EXPECT_EQ(field->text(), QL_Static::PLAYERDEFAULT_NAME);
    for (const char* step : {"press pad A", "press pad Right", "press pad A"}) Step(step);
    EXPECT_EQ(field->text(), "AB");
    Step("press pad Start");
    ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_NE(Question().find("\"AB\""), std::string::npos) << Question();
}

TEST_F(NameEntryTyping, APadTakenUpOnTheScreenMarksTheFirstKey) {
    OpenNameEntry();
    ASSERT_TRUE(field->isFocused());
    Step("attach pad Xbox");
    EXPECT_EQ(Marked(), engine::ui::driver::FindShown("A"));
    Step("press pad A");
    EXPECT_EQ(field->text(), "A");
    Step("type le");
    EXPECT_EQ(field->text(), "Ale");
    EXPECT_TRUE(field->isFocused());
}

}  // namespace
}  // namespace nc::test
