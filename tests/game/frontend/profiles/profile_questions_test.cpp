// The profile panel's questions, played on the title as the game builds it: a question holds
// every press until it is answered, the panel takes nothing while it fades out (so it cannot
// ask one on its way out), a question goes with the panel, and an answer reaches the card that
// shows its slot when it comes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using State = QL_ControllerInputManager::State;

struct ProfileQuestions : nc::test::TitleBoot {
    void SetUp() override {
        Boot();
        Save("Ann", 0);
        Save("Bea", 1);
        Press("attach pad XboxOne");
        PassTheGate();
    }
    void Save(const std::string& name, int slot) {
        QL_SaveLoadManager::CreateNewProfileData(name, slot, true);
        QL_SaveLoadManager::FlushPendingProfileWrite();
    }
    void PassTheGate() {
        ASSERT_EQ(Now(), State::PRESS_ANY_KEY);
        Press("press pad A");
        world.RunFor(2.0);
        ASSERT_EQ(Now(), State::SELECT_PROFILE);
    }
    static QL_ProfileUIManager& Panel() { return *QL_ProfileUIManager::Instance(); }
    static QL_ProfileSlotFlipUI* Card(int slot) { return Panel().profileSlotUIList.at(static_cast<size_t>(slot)); }
    static QL_PopUpUI& Question() { return *QL_PopUpManager::Instance()->popUpConfirmationUI; }
    static bool QuestionUp() { return Question().gameObject()->activeInHierarchy(); }
    static bool Stored(int slot) { return engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(slot)); }
    static engine::GameObject* Selected() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
    // By pad: Ann's card, under the cursor when the panel opens, flips open.
    void OpenAnn() {
        ASSERT_EQ(Selected(), Card(0)->button->gameObject());
        Press("press pad A");
        world.RunFor(1.0);
        ASSERT_TRUE(Card(0)->isOpen);
    }
    void AskToDeleteAnn() {
        OpenAnn();
        Press("press pad X");
        world.Step(2);
        ASSERT_TRUE(QuestionUp());
        ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION);
    }
};

// The soak's way in: Back clicked on an open card, and while the panel faded out the pad moved
// from Back to the card's delete button and pressed it; the question came up over a panel that
// then closed beneath it. Now nothing of the panel answers once it is leaving.
TEST_F(ProfileQuestions, PressesWhileThePanelFadesOutReachNothing) {
    struct Case {
        const char* what;
        std::function<void(ProfileQuestions&)> presses;
    };
    const std::vector<Case> cases = {
        {"pad Left, then A", [](ProfileQuestions& t) { t.Press("press pad Left"); t.Press("press pad A"); }},
        {"pad X", [](ProfileQuestions& t) { t.Press("press pad X"); }},
        {"Space and Return", [](ProfileQuestions& t) { t.Press("press Space"); t.Press("press Return"); }},
        {"a click on Delete", [](ProfileQuestions& t) { t.ClickOn(Card(0)->deleteProfileButton->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAnn();
        ClickOn(Panel().backButton->gameObject());
        world.Step(3);
        c.presses(*this);
        world.RunFor(1.5);
        EXPECT_EQ(Now(), State::PRESS_ANY_KEY);
        EXPECT_FALSE(QuestionUp());
        EXPECT_FALSE(Panel().profileSelectCanvasPanel->activeSelf());
        EXPECT_TRUE(Stored(0));
        EXPECT_TRUE(Stored(1));
        PassTheGate();
        EXPECT_EQ(Card(0)->profileNameText->text, "Ann");
    }
}

// With the delete question up, the pointer, the pad and the keys reach only its two answers.
TEST_F(ProfileQuestions, TheDeleteQuestionHoldsEveryPressBeneathIt) {
    AskToDeleteAnn();
    engine::GameObject* no = Question().noButton->gameObject();
    EXPECT_EQ(Selected(), no);
    struct Case {
        const char* what;
        std::function<void(ProfileQuestions&)> presses;
    };
    const std::vector<Case> cases = {
        {"a click on Back", [](ProfileQuestions& t) { t.ClickOn(Panel().backButton->gameObject()); }},
        {"a click on Bea's card", [](ProfileQuestions& t) { t.ClickOn(Card(1)->gameObject()); }},
        {"pad Right, Down, Y and Start",
         [](ProfileQuestions& t) {
             for (const char* p : {"press pad Right", "press pad Down", "press pad Y", "press pad Start"}) t.Press(p);
         }},
        {"the arrows and Tab",
         [](ProfileQuestions& t) {
             for (const char* p : {"press UpArrow", "press UpArrow", "press RightArrow", "press Tab"}) t.Press(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.presses(*this);
        world.RunFor(1.0);
        EXPECT_TRUE(QuestionUp());
        EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
        EXPECT_TRUE(Panel().profileSelectCanvasPanel->activeSelf());
        EXPECT_TRUE(Card(0)->isOpen);
        EXPECT_FALSE(Card(1)->isOpen);
        EXPECT_TRUE(Stored(0));
        EXPECT_TRUE(Stored(1));
        engine::GameObject* sel = Selected();
        EXPECT_TRUE(!sel || engine::ui::Holds(Question().gameObject(), sel)) << sel->name;
    }
    // Asked by the mouse, the keys find no load or delete button beneath either: the arrows
    // pick up the question's own default, NO, and Space presses it. (The pad's first press
    // after the keys only takes the game back to the pad.)
    Press("press pad Y");
    Press("press pad B");
    world.RunFor(1.0);
    ASSERT_FALSE(QuestionUp());
    ASSERT_EQ(Now(), State::SELECT_PROFILE);
    const std::string active = QL_Static::profileData->profileName.value_or("");
    ClickOn(Card(0)->deleteProfileButton->gameObject());
    world.Step(2);
    ASSERT_TRUE(QuestionUp());
    for (const char* p : {"press UpArrow", "press UpArrow", "press Space"}) Press(p);
    world.RunFor(1.0);
    EXPECT_FALSE(QuestionUp());
    EXPECT_EQ(Now(), State::SELECT_PROFILE);
    EXPECT_TRUE(Panel().profileSelectCanvasPanel->activeSelf());
    EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), active);
    EXPECT_TRUE(Stored(0));
    EXPECT_EQ(Card(0)->profileNameText->text, "Ann");
}

// The panel rebuilt beneath a question (no press reaches that any more; the panel is opened
// here as the title would): YES empties the slot it was asked for, on the card showing it now.
TEST_F(ProfileQuestions, AnAnswerAfterTheCardsWereRebuiltEmptiesItsSlot) {
    AskToDeleteAnn();
    QL_ProfileSlotFlipUI* asked = Card(0);
    Panel().OpenProfilePanel();
    world.RunFor(1.0);
    ASSERT_NE(Card(0), asked);
    ASSERT_EQ(Card(0)->profileNameText->text, "Ann");
    ASSERT_TRUE(QuestionUp());
    ClickOn(Question().yesButton->gameObject());
    world.RunFor(1.0);
    EXPECT_FALSE(QuestionUp());
    EXPECT_FALSE(Stored(0));
    EXPECT_TRUE(Card(0)->isEmpty);
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Card(1)->isEmpty);
    EXPECT_EQ(Card(1)->profileNameText->text, "Bea");
    auto bea = QL_SaveLoadManager::LoadProfileData(1);
    ASSERT_TRUE(bea);
    EXPECT_EQ(bea->profileName.value_or(""), "Bea");
}

// The panel closing under its own question (left here as its back button would; no press
// reaches Back under the question) takes the question with it: no answer is left to press.
TEST_F(ProfileQuestions, TheQuestionGoesWithThePanel) {
    AskToDeleteAnn();
    engine::GameObject* yes = Question().yesButton->gameObject();
    const auto yesAt = engine::ui::driver::ScreenCentre(yes);
    ASSERT_TRUE(yesAt);
    Panel().BackToPressAnyKey();
    world.RunFor(1.5);
    EXPECT_FALSE(QuestionUp());
    EXPECT_EQ(Now(), State::PRESS_ANY_KEY);
    PassTheGate();
    auto& in = engine::Input::Headless();
    in.PlaceMouse(yesAt->x, yesAt->y);
    world.Step();
    in.PressMouse(engine::MouseButton::Left);
    world.Step(2);
    Press("press Return");
    world.RunFor(1.0);
    EXPECT_FALSE(QuestionUp());
    EXPECT_TRUE(Stored(0));
    EXPECT_TRUE(Stored(1));
    EXPECT_EQ(Card(0)->profileNameText->text, "Ann");
}

}  // namespace
