// The game's yes/no questions as the shipped game asks them, answered by keys: a question is
// answered once, by the first answer that reaches it. Escape and Return pressed in one frame
// answer No, and the Return that follows in the same frame finds the question gone: no quit, no
// name taken, no quit to the title and no save after a No. The screen that asked has its input
// back and shows what it showed before the question.
#include <memory>
#include <ostream>
#include <string>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using State = QL_ControllerInputManager::State;

struct ShippedQuestions : ShippedGame {
    static QL_PopUpManager& PopUps() { return *QL_PopUpManager::Instance(); }
    static bool Asked() {
        return Shown(PopUps().popUpConfirmationUI->gameObject()) || Shown(PopUps().popUpLoadUI->gameObject());
    }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    static QL_OptionsUIManager& PauseMenu() { return *QL_OptionsUIManager::Instance(); }
    int quits = 0;
    std::shared_ptr<QL_SaveStateData> quickSave;
    // From the gate to name entry on the first card, by keys.
    void ReachNameEntry() {
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << Name(Now());
        world.RunFor(1.5);
        Do("press Right", 12);
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::INPUT_NAME, 240)) << Name(Now());
        world.RunFor(0.6);
    }
    // Return asks whether the name is right; Return again takes it, and the title comes.
    void AskName() {
        ASSERT_NO_FATAL_FAILURE(ReachNameEntry());
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 240)) << Name(Now());
        world.RunFor(0.5);
    }
    void ReachTitle() {
        ASSERT_NO_FATAL_FAILURE(AskName());
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::MAIN_MENU, 240)) << Name(Now());
        world.RunFor(1.0);
    }
    // The pause menu over the story's first line, and one of its entries clicked.
    void AskFromPauseMenu(int entry) {
        ASSERT_NO_FATAL_FAILURE(ReachTitle());
        ASSERT_NO_FATAL_FAILURE(EnterStory());
        world.RunFor(1.0);
        Do("press Escape", 12);
        ASSERT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        world.RunFor(1.0);
        Click(PauseMenu().pauseButtonList.at(static_cast<size_t>(entry))->gameObject());
        ASSERT_TRUE(world.RunUntil([] { return Asked() && Now() != State::MENU_IN_GAME; }, 120)) << Name(Now());
        world.RunFor(0.5);
    }
};

struct Question {
    const char* name;
    void (*ask)(ShippedQuestions&);
    State back;  // the asking screen's input once No is answered
    void (*nothingDone)(ShippedQuestions&);
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.name; }

struct EscapeAndReturnInOneFrame : ShippedQuestions, ::testing::WithParamInterface<Question> {};

TEST_P(EscapeAndReturnInOneFrame, AnswerNoOnly) {
    const Question& q = GetParam();
    q.ask(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Asked());
    ASSERT_TRUE(engine::Input::Headless().Do("press Escape"));
    Do("press Return", 12);
    world.RunFor(2.0);
    EXPECT_EQ(Now(), q.back) << Name(Now());
    EXPECT_FALSE(Asked());
    q.nothingDone(*this);
}

const Question kQuestions[] = {
    {"TitleQuit",
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(t.ReachTitle());
         t.quits = 0;
         QL_MainMenuManager::Instance()->quitApplication = [&t] { ++t.quits; };
         t.Do("press Escape", 12);
         ASSERT_EQ(t.Now(), State::POP_UP_CONFIRMATION) << t.Name(t.Now());
         t.world.RunFor(0.5);
     },
     State::MAIN_MENU, [](ShippedQuestions& t) { EXPECT_EQ(t.quits, 0); }},
    {"NameEntry", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskName()); }, State::INPUT_NAME,
     [](ShippedQuestions& t) {
         EXPECT_EQ(t.Scene(), QL_Static::SCENE_MAIN_MENU);
         EXPECT_TRUE(t.Shown(QL_NameKeys::Instance()->playerNameInput->gameObject()));
     }},
    {"PauseMenuQuitToTitle", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskFromPauseMenu(4)); },
     State::MENU_IN_GAME,
     [](ShippedQuestions& t) {
         EXPECT_EQ(t.Scene(), QL_Static::SCENE_INGAME);
         EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
     }},
    {"PauseMenuSave",
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(t.AskFromPauseMenu(1));
         t.quickSave = QL_Static::profileData->QuickSaveData();
     },
     State::MENU_IN_GAME,
     [](ShippedQuestions& t) {
         EXPECT_EQ(QL_Static::profileData->QuickSaveData(), t.quickSave);
         EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
     }},
};

INSTANTIATE_TEST_SUITE_P(Shipped, EscapeAndReturnInOneFrame, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nc::test
