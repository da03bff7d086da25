// The game's yes/no questions as the shipped game asks them, each answered by the keys, by the pad
// and by the mouse. A showing is answered once, by the first answer that reaches it: a second
// press in the same breath (Escape and Return in one frame, B and A in one frame, a mouse held on
// YES as Escape answers NO) finds the question gone, so after NO the asking screen has its input
// back with nothing done. Asked again, the same pop-up answers the new showing, and the presses
// that go on while the screen leaves or closes after YES reach no answer of either showing.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

namespace fs = std::filesystem;
using State = QL_ControllerInputManager::State;

struct ShippedQuestions : ShippedGame {
    static QL_PopUpManager& PopUps() { return *QL_PopUpManager::Instance(); }
    // The view the question is in: the load view for the pause menu's overwrite question.
    static QL_PopUpUI& View() {
        auto& p = PopUps();
        return Shown(p.popUpLoadUI->gameObject()) ? *p.popUpLoadUI : *p.popUpConfirmationUI;
    }
    static bool Asked() {
        return Shown(PopUps().popUpConfirmationUI->gameObject()) || Shown(PopUps().popUpLoadUI->gameObject());
    }
    static bool Questioning() { return Now() == State::POP_UP_CONFIRMATION || Now() == State::POP_UP_LOAD; }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    static QL_OptionsUIManager& PauseMenu() { return *QL_OptionsUIManager::Instance(); }
    static QL_ProfileUIManager& Profiles() { return *QL_ProfileUIManager::Instance(); }
    static bool Stored(int slot) { return engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(slot)); }
    static int StoredProfiles() {
        QL_SaveLoadManager::FlushPendingProfileWrite();
        int n = 0;
        for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot) n += Stored(slot);
        return n;
    }
    static engine::GameObject* Selected() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }

    int quits = 0;
    std::shared_ptr<QL_SaveStateData> quickSave;
    std::string previousAssets;
    ~ShippedQuestions() override {
        if (!previousAssets.empty()) engine::Application::SetStreamingAssetsPath(previousAssets);
    }

    // From the gate to name entry on a create-new card, by keys.
    void ReachNameEntry() {
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << Name(Now());
        world.RunFor(1.5);
        Do("press Right", 12);
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::INPUT_NAME, 240)) << Name(Now());
        world.RunFor(0.6);
    }
    // Return asks whether the name is right.
    void AskName() { ASSERT_TRUE(PressUntil("press Return", State::POP_UP_CONFIRMATION, 3)) << Name(Now()); }
    // The name taken by Return on its question, and the title after it.
    void ReachTitle() {
        ASSERT_NO_FATAL_FAILURE(ReachNameEntry());
        ASSERT_NO_FATAL_FAILURE(AskName());
        world.RunFor(0.5);
        Do("press Return", 12);
        ASSERT_TRUE(WaitFor(State::MAIN_MENU, 240)) << Name(Now());
        world.RunFor(1.0);
        QL_MainMenuManager::Instance()->quitApplication = [this] { ++quits; };
    }
    // Ann's stored card in profile selection, opened by a click.
    void ReachAnnsCard() {
        QL_SaveLoadManager::CreateNewProfileData("Ann", 0, true);
        QL_SaveLoadManager::FlushPendingProfileWrite();
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << Name(Now());
        world.RunFor(1.5);
        Click(Profiles().profileSlotUIList.at(0)->gameObject());
        world.RunFor(1.0);
        ASSERT_TRUE(Profiles().profileSlotUIList.at(0)->isOpen);
    }
    // The pause menu over the story's first line.
    void ReachStoryPause() {
        ASSERT_NO_FATAL_FAILURE(ReachTitle());
        ASSERT_NO_FATAL_FAILURE(EnterStory());
        world.RunFor(1.0);
        Do("press Escape", 12);
        ASSERT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        world.RunFor(1.0);
    }
    void ReachEndlessPause() {
        ASSERT_NO_FATAL_FAILURE(FreeBrew());
        Do("press Escape", 12);
        ASSERT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        world.RunFor(1.0);
    }
    // A button clicked (a pause menu entry, a card's delete, the end of the run): its question comes up.
    void AskByClick(engine::Component* button) {
        Click(button->gameObject());
        ASSERT_TRUE(world.RunUntil([] { return Asked() && Questioning(); }, 120)) << Name(Now());
    }
    // Where the question's answers are on the screen, kept for presses after it is gone.
    std::optional<engine::Vector2> yesAt, noAt;
    void MarkAnswers() {
        yesAt = engine::ui::driver::ScreenCentre(View().yesButton->gameObject());
        noAt = engine::ui::driver::ScreenCentre(View().noButton->gameObject());
    }
    // The story's first day made unreadable in a copy of the shipped assets: entering the story
    // tells the player so in a question whose answers both go back to the title.
    void ReachUnreadableDay() {
        ASSERT_NO_FATAL_FAILURE(ReachTitle());
        previousAssets = engine::Application::streamingAssetsPath();
        const fs::path assets = fs::path(world.DataDir()) / "assets";
        fs::create_directories(assets / "flowcharts");
        for (const auto& e : fs::directory_iterator(previousAssets))
            if (e.path().filename() != "flowcharts") fs::create_directory_symlink(e.path(), assets / e.path().filename());
        for (const auto& e : fs::directory_iterator(fs::path(previousAssets) / "flowcharts"))
            if (e.path().filename() != "Day1.json") fs::create_symlink(e.path(), assets / "flowcharts" / e.path().filename());
        std::ofstream(assets / "flowcharts" / "Day1.json") << "{ \"name\": \"Day1\", \"blocks\": [ { \"na";
        engine::Application::SetStreamingAssetsPath(assets.string());
        QL_Static::isLoadGame = -1;
        QL_Static::inGameDay = 0;
        Enter(QL_Static::SCENE_INGAME);
        ASSERT_TRUE(world.RunUntil([] { return Asked() && Questioning(); }, 240)) << Name(Now());
    }
    void BackAtTheTitle() {
        world.RunFor(3.0);
        EXPECT_EQ(Scene(), QL_Static::SCENE_MAIN_MENU);
        EXPECT_FALSE(Asked());
        EXPECT_FALSE(Questioning()) << Name(Now());
    }
};

// One of the game's questions: how the player gets to it and asks it, and what a player sees
// after each answer.
struct Question {
    const char* name;
    void (*reach)(ShippedQuestions&);
    void (*ask)(ShippedQuestions&);  // from the asking screen, for the question to come up
    void (*afterNo)(ShippedQuestions&);
    void (*afterYes)(ShippedQuestions&);  // none: the question cannot be asked again
};

// One way to play: NO with YES pressed in the same breath, YES, and both answers pressed again
// while the question's input is still held after it was answered.
struct Way {
    const char* name;
    void (*takeUp)(ShippedQuestions&);
    void (*noThenYes)(ShippedQuestions&);
    void (*yes)(ShippedQuestions&);
    void (*both)(ShippedQuestions&);
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.name; }
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

// Two presses delivered in one frame.
void AtOnce(ShippedQuestions& t, const char* first, const char* second) {
    ASSERT_TRUE(engine::Input::Headless().Do(first)) << first;
    t.Do(second, 1);
}

// The pad marks YES (on the left) before it presses A; its first press after the mouse or the
// keys may only take the game back to the pad.
void PadMarksYes(ShippedQuestions& t) {
    for (int i = 0; i < 3 && t.Selected() != t.View().yesButton->gameObject(); ++i) t.Do("press pad Left");
    ASSERT_EQ(t.Selected(), t.View().yesButton->gameObject());
}

// The mouse pressed on YES, and NO answered by Escape before it is let go over YES.
void MouseHeldOnYesAsEscapeAnswers(ShippedQuestions& t) {
    t.MarkAnswers();
    ASSERT_TRUE(t.yesAt);
    auto& in = engine::Input::Headless();
    in.PlaceMouse(t.yesAt->x, t.yesAt->y);
    t.world.Step();
    in.HoldMouse(engine::MouseButton::Left);
    t.Do("press Escape", 1);
    in.ReleaseMouse(engine::MouseButton::Left);
    t.world.Step(2);
}

const Way kWays[] = {
    {"Keys", [](ShippedQuestions&) {}, [](ShippedQuestions& t) { AtOnce(t, "press Escape", "press Return"); },
     [](ShippedQuestions& t) { t.Do("press Return", 1); },
     [](ShippedQuestions& t) {
         t.Do("press Escape", 1);
         t.Do("press Return", 1);
     }},
    {"Pad", [](ShippedQuestions& t) { t.Do("attach pad XboxOne"); },
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(PadMarksYes(t));
         AtOnce(t, "press pad B", "press pad A");
     },
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(PadMarksYes(t));
         t.Do("press pad A", 1);
     },
     [](ShippedQuestions& t) {
         t.Do("press pad B", 1);
         t.Do("press pad A", 1);
     }},
    {"Mouse", [](ShippedQuestions&) {}, MouseHeldOnYesAsEscapeAnswers,
     [](ShippedQuestions& t) { t.Click(t.View().yesButton->gameObject()); },
     [](ShippedQuestions& t) {
         for (const auto& at : {t.noAt, t.yesAt}) {
             engine::Input::Headless().PlaceMouse(at->x, at->y);
             t.Do("tap mouse left", 1);
         }
     }},
};

void AskToSave(ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskByClick(t.PauseMenu().saveGameButton)); }
void NotSaved(ShippedQuestions& t) {
    EXPECT_STREQ(t.Name(t.Now()), "MENU_IN_GAME");
    EXPECT_EQ(QL_Static::profileData->QuickSaveData(), t.quickSave);
    EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
}
void Saved(ShippedQuestions& t) {
    t.world.RunFor(1.0);
    EXPECT_STREQ(t.Name(t.Now()), "MENU_IN_GAME");
    EXPECT_NE(QL_Static::profileData->QuickSaveData(), t.quickSave);
    EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
}

const Question kQuestions[] = {
    {"TitleQuit", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachTitle()); },
     [](ShippedQuestions& t) {
         ASSERT_TRUE(t.PressUntil("press Escape", State::POP_UP_CONFIRMATION, 3)) << t.Name(t.Now());
     },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "MAIN_MENU");
         EXPECT_EQ(t.quits, 0);
     },
     [](ShippedQuestions& t) { EXPECT_EQ(t.quits, 1); }},
    {"ProfileDelete", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachAnnsCard()); },
     [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskByClick(t.Profiles().profileSlotUIList.at(0)->deleteProfileButton)); },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "SELECT_PROFILE");
         EXPECT_TRUE(t.Stored(0));
         EXPECT_EQ(t.Profiles().profileSlotUIList.at(0)->profileNameText->text, "Ann");
     },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "SELECT_PROFILE");
         EXPECT_FALSE(t.Stored(0));
         EXPECT_TRUE(t.Profiles().profileSlotUIList.at(0)->isEmpty);
     }},
    {"NameEntry", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachNameEntry()); },
     [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskName()); },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "INPUT_NAME");
         EXPECT_EQ(t.StoredProfiles(), 0);
         EXPECT_TRUE(t.Shown(QL_NameKeys::Instance()->playerNameInput->gameObject()));
     },
     [](ShippedQuestions& t) {
         t.world.RunFor(2.0);
         EXPECT_EQ(t.StoredProfiles(), 1);
         EXPECT_STREQ(t.Name(t.Now()), "MAIN_MENU");
     }},
    {"StoryPauseQuitToTitle", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachStoryPause()); },
     [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskByClick(t.PauseMenu().quitGameButton)); },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "MENU_IN_GAME");
         EXPECT_EQ(t.Scene(), QL_Static::SCENE_INGAME);
         EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
     },
     [](ShippedQuestions& t) { t.BackAtTheTitle(); }},
    {"StoryPauseSave",
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(t.ReachStoryPause());
         t.quickSave = QL_Static::profileData->QuickSaveData();
     },
     AskToSave, NotSaved, Saved},
    // With a quick save kept, the question whether to overwrite it, in the load view.
    {"StoryPauseOverwriteSave",
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(t.ReachStoryPause());
         ASSERT_NO_FATAL_FAILURE(AskToSave(t));
         t.Do("press Return", 1);
         ASSERT_TRUE(t.WaitFor(State::MENU_IN_GAME, 60)) << t.Name(t.Now());
         t.world.RunFor(1.0);
         t.quickSave = QL_Static::profileData->QuickSaveData();
         ASSERT_NE(t.quickSave, nullptr);
     },
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(AskToSave(t));
         ASSERT_STREQ(t.Name(t.Now()), "POP_UP_LOAD");
     },
     NotSaved, Saved},
    {"EndlessEndRun", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.FreeBrew()); },
     [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskByClick(t.EndlessUi().endRunButton)); },
     [](ShippedQuestions& t) {
         EXPECT_TRUE(t.WaitFor(State::BREWING, 120)) << t.Name(t.Now());
         EXPECT_FALSE(t.Shown(t.EndlessUi().otptionsGameModePanel));
     },
     [](ShippedQuestions& t) {
         EXPECT_TRUE(t.WaitFor(State::ENDLESS_START_MENU, 240)) << t.Name(t.Now());
         EXPECT_TRUE(t.Shown(t.EndlessUi().otptionsGameModePanel));
     }},
    {"EndlessPauseQuitToTitle", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachEndlessPause()); },
     [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.AskByClick(t.PauseMenu().quitGameButton)); },
     [](ShippedQuestions& t) {
         EXPECT_STREQ(t.Name(t.Now()), "MENU_IN_GAME");
         EXPECT_EQ(t.Scene(), QL_Static::SCENE_ENDLESSMODE);
         EXPECT_TRUE(t.Shown(t.PauseMenu().gamePausedCanvasPanel));
     },
     [](ShippedQuestions& t) { t.BackAtTheTitle(); }},
    {"StoryUnreadableDay", [](ShippedQuestions& t) { ASSERT_NO_FATAL_FAILURE(t.ReachUnreadableDay()); },
     [](ShippedQuestions&) {}, [](ShippedQuestions& t) { t.BackAtTheTitle(); }, nullptr},
};

struct Answers : ShippedQuestions, ::testing::WithParamInterface<std::tuple<Question, Way>> {};

TEST_P(Answers, EachShowingIsAnsweredOnce) {
    const Question& q = std::get<0>(GetParam());
    const Way& way = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(q.reach(*this));
    ASSERT_NO_FATAL_FAILURE(q.ask(*this));
    ASSERT_NO_FATAL_FAILURE(way.takeUp(*this));
    world.RunFor(0.5);
    ASSERT_TRUE(Asked() && Questioning()) << Name(Now());
    ASSERT_NO_FATAL_FAILURE(way.noThenYes(*this));
    world.RunFor(1.0);
    EXPECT_FALSE(Asked());
    q.afterNo(*this);
    if (!q.afterYes) return;

    // Asked again, the pop-up answers this showing only.
    ASSERT_NO_FATAL_FAILURE(q.ask(*this));
    world.RunFor(0.5);
    ASSERT_TRUE(Asked() && Questioning()) << Name(Now());
    MarkAnswers();
    ASSERT_NO_FATAL_FAILURE(way.yes(*this));
    for (int i = 0; i < 6 && Questioning(); ++i) way.both(*this);
    EXPECT_FALSE(Asked());
    q.afterYes(*this);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Answers, ::testing::Combine(::testing::ValuesIn(kQuestions), ::testing::ValuesIn(kWays)),
                         [](const ::testing::TestParamInfo<std::tuple<Question, Way>>& info) {
                             return std::string(std::get<0>(info.param).name) + "By" + std::get<1>(info.param).name;
                         });

// YES and then NO pressed in one frame are taken in the order they came: Return before Escape,
// or the pad's A before its B, answers YES, and NO, behind it, finds the question gone (NO first
// answers NO, as above).
struct YesThenNo {
    const char* name;
    void (*takeUp)(ShippedQuestions&);
    void (*yesThenNo)(ShippedQuestions&);
};
const YesThenNo kYesThenNo[] = {
    {"ReturnThenEscape", [](ShippedQuestions&) {}, [](ShippedQuestions& t) { AtOnce(t, "press Return", "press Escape"); }},
    {"PadAThenB", [](ShippedQuestions& t) { t.Do("attach pad XboxOne"); },
     [](ShippedQuestions& t) {
         ASSERT_NO_FATAL_FAILURE(PadMarksYes(t));
         AtOnce(t, "press pad A", "press pad B");
     }},
};
void PrintTo(const YesThenNo& w, std::ostream* os) { *os << w.name; }

struct YesFirst : ShippedQuestions, ::testing::WithParamInterface<std::tuple<Question, YesThenNo>> {};

TEST_P(YesFirst, YesAnswersFirst) {
    const Question& q = std::get<0>(GetParam());
    const YesThenNo& way = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(q.reach(*this));
    ASSERT_NO_FATAL_FAILURE(q.ask(*this));
    ASSERT_NO_FATAL_FAILURE(way.takeUp(*this));
    world.RunFor(0.5);
    ASSERT_TRUE(Asked() && Questioning()) << Name(Now());
    ASSERT_NO_FATAL_FAILURE(way.yesThenNo(*this));
    world.RunFor(1.0);
    EXPECT_FALSE(Asked());
    q.afterYes(*this);
}

std::vector<Question> Answerable() {
    std::vector<Question> answerable;
    for (const Question& q : kQuestions)
        if (q.afterYes) answerable.push_back(q);
    return answerable;
}

INSTANTIATE_TEST_SUITE_P(Shipped, YesFirst, ::testing::Combine(::testing::ValuesIn(Answerable()), ::testing::ValuesIn(kYesThenNo)),
                         [](const ::testing::TestParamInfo<std::tuple<Question, YesThenNo>>& info) {
                             return std::string(std::get<0>(info.param).name) + "By" + std::get<1>(info.param).name;
                         });

// The story's questions stand over its end screens and the black cover of its start-up. The
// unreadable day's is asked as the scene starts, while that cover still hides the bar: it is
// seen and its answers take the pointer from the first frame it is asked, not from the frame the
// cover has faded.
TEST_F(ShippedQuestions, TheUnreadableDaysQuestionShowsOverTheStartUpsCover) {
    ASSERT_NO_FATAL_FAILURE(ReachUnreadableDay());
    auto* game = QL_GameManager::Instance();
    ASSERT_TRUE(game && game->blackScreenImage);
    ASSERT_TRUE(Shown(game->blackScreenImage->gameObject())) << "the cover had faded before the question came";
    for (engine::ui::Button* answer : {View().yesButton, View().noButton}) {
        const auto at = engine::ui::driver::ScreenCentre(answer->gameObject());
        ASSERT_TRUE(at);
        engine::GameObject* top = engine::ui::driver::HoverAt(*at);
        while (top && top != answer->gameObject()) top = top->Parent();
        EXPECT_EQ(top, answer->gameObject()) << answer->gameObject()->name << " is under something";
    }
}

}  // namespace
}  // namespace nc::test
