/*
 * Shows the shared pop-ups and the tooltip in a small widget scene and checks what is visible,
 * selected and answered after a given number of frames or seconds. PopUpTest gives one manager a
 * confirmation view and a load view; its tests ask a question, step the world until the deferred
 * part has run, then answer through the manager, a submit or the input rows. ToolTipTest measures
 * delay and fade by the alpha of the tip. The number of steps between a call and its check is part
 * of what is tested, so changing a step count changes the meaning of a test.
 */
#include <gtest/gtest.h>

#include "game/core/input/QL_InputRows.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_ToolTipManager.h"
#include "game/frontend/calendar/QL_PopUpLoadUI.h"
#include "engine/tween/Tweening.h"
#include "tests/game/core/widgets_fixture.h"
#include "tests/game/frontend/pausemenu/pause_menu_fixture.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace widgets_popup_test {
using namespace engine;
using CB = QL_PopUpManager::ConfirmationButton;
using State = QL_ControllerInputManager::State;

namespace {

using nc::test::MakePopUpView;

// The scene member is constructed before SetUp runs, so the canvas and the input manager already
// exist when the views are built on them.
struct PopUpTest : ::testing::Test {
    nc::test::WidgetScene scene;
    QL_PopUpManager* popups = nullptr;
    QL_PopUpUI* confirm = nullptr;
    QL_PopUpLoadUI* load = nullptr;
    void SetUp() override {
        popups = GameObject::Create("PopUps")->AddComponent<QL_PopUpManager>();
        confirm = MakePopUpView<QL_PopUpUI>(scene.canvas, "confirm");
        load = MakePopUpView<QL_PopUpLoadUI>(scene.canvas, "load");
        load->infoText = ui::CreateUIObject("info", load->gameObject())->AddComponent<ui::Text>();
        load->characterAppearingContainer = ui::CreateUIObject("row", load->gameObject());
        // The row starts with a single image, which is what lets CharacterRowGrowsAndShrinks see
        // it grow to three.
        load->characterAppearingImage.push_back(
            ui::CreateUIObject("char0", load->characterAppearingContainer)->AddComponent<ui::Image>());
        popups->popUpConfirmationUI = confirm;
        popups->popUpLoadUI = load;
        // A known starting state: the hidden show below must leave it at MAIN_MENU, and a visible
        // show must move it away.
        scene.input->ChangeStateController(State::MAIN_MENU);
        scene.world.Step();
    }
    GameObject* Selected() const { return scene.events->currentSelectedGameObject(); }
};

// The false argument asks for a show that builds the view but does not open it; the actions must
// survive until a later opening.
TEST_F(PopUpTest, HiddenShowBuildsInvisiblyForOneFrameAndKeepsActions) {
    int yes = 0;
    popups->SetPopUpConfirmation([&] { ++yes; }, nullptr, "Quit?", false, CB::NO);
    EXPECT_TRUE(confirm->gameObject()->activeSelf());  // built this frame...
    EXPECT_FLOAT_EQ(confirm->popUpCanvasGroup->alpha, 0);  // ...invisibly
    // This call and the one after the two steps are both covered by the single check that yes is
    // still 0.
    popups->InvokeYesButtonPopUpConfirmation();  // not asked yet: no answer
    scene.world.Step(2);
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    // The alpha is back at 1 although the view is inactive, so a later opening is not left
    // transparent.
    EXPECT_FLOAT_EQ(confirm->popUpCanvasGroup->alpha, 1);
    EXPECT_EQ(scene.input->currentState, State::MAIN_MENU);
    EXPECT_EQ(confirm->popUpText->text, "Quit?");
    popups->InvokeYesButtonPopUpConfirmation();
    EXPECT_EQ(yes, 0);
    // Opened later, the question answers with the actions it was given, once per showing.
    for (int shown = 1; shown <= 2; ++shown) {
        // No actions are passed here, so a counted yes can come only from the lambda given to
        // SetPopUpConfirmation above.
        popups->OpenPopUpConfirmationUI("Quit?", CB::NO);
        scene.world.Step(2);
        popups->InvokeYesButtonPopUpConfirmation();
        // The second press in one showing must add nothing: yes is 1 after the first round and 2
        // after the second, not 2 and 4.
        popups->InvokeYesButtonPopUpConfirmation();
        EXPECT_EQ(yes, shown);
    }
}

// With a pad the default button gets the focus; with the keyboard it is just remembered, so that a
// pad taken up later can start from it.
TEST_F(PopUpTest, DefaultButtonPerDevice) {
    scene.UsePad(true);
    popups->SetPopUpConfirmation(nullptr, nullptr, "Delete?", true, CB::NO);
    scene.world.Step(1);
    EXPECT_EQ(scene.input->currentState, State::POP_UP_CONFIRMATION);
    EXPECT_EQ(Selected(), nullptr);  // the pad focus comes one frame after the view shows
    scene.world.Step(1);
    EXPECT_EQ(Selected(), confirm->noButton->gameObject());
    EXPECT_EQ(popups->lastConfirmationButtonSelected, CB::NO);

    // Keyboard: nothing selected, the default still remembered.
    ui::ClearSelection();
    scene.UsePad(false);
    popups->SetPopUpLoad(nullptr, nullptr, {}, "Load", "Day 3", true, CB::YES);
    // Three frames are more than the two the pad needed above, so an empty selection here is not
    // merely a late one.
    scene.world.Step(3);
    EXPECT_EQ(scene.input->currentState, State::POP_UP_LOAD);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(popups->lastConfirmationButtonSelected, CB::YES);
    // Asking for the no button while on the keyboard selects nothing, and it must not replace the
    // remembered yes either: the pad below lands on yes.
    popups->SelectButtonPopUpLoad(CB::NO);
    EXPECT_EQ(Selected(), nullptr);

    scene.UsePad(true);
    popups->LastSelectButtonPopUpLoad();
    EXPECT_EQ(Selected(), load->yesButton->gameObject());
}

// The action runs last: it already sees the view hidden and the selection empty, so it can open
// another screen or set its own focus without the pop-up undoing it.
TEST_F(PopUpTest, ButtonHidesClearsSelectionThenRunsAction) {
    scene.UsePad(true);
    bool hiddenWhenRun = false;
    // A non-null marker that is never dereferenced. The final check for null can pass only if the
    // action ran and overwrote it.
    GameObject* selectedWhenRun = reinterpret_cast<GameObject*>(1);
    popups->SetPopUpConfirmation(nullptr, [&] {
        hiddenWhenRun = !confirm->gameObject()->activeSelf();
        selectedWhenRun = Selected();
    }, "Leave?", true, CB::NO);
    scene.world.Step(2);
    // After two frames the pad focus is on the default, NO, so this submit reaches the second
    // action, the lambda.
    ui::driver::Submit(Selected());
    EXPECT_TRUE(hiddenWhenRun);
    EXPECT_EQ(selectedWhenRun, nullptr);
}

// Both shows are requested in the same frame. The focus and the remembered button must come from
// the second, and no delay routine may be left running.
TEST_F(PopUpTest, NewerShowReplacesAPendingOne) {
    scene.UsePad(true);
    popups->SetPopUpConfirmation(nullptr, nullptr, "first", true, CB::YES);
    popups->SetPopUpLoad(nullptr, nullptr, {}, "second", "", true, CB::NO);
    scene.world.Step(3);
    EXPECT_EQ(Selected(), load->noButton->gameObject());
    EXPECT_EQ(popups->lastConfirmationButtonSelected, CB::NO);
    EXPECT_FALSE(popups->activeDelayCorutine.IsRunning());
}

// Three sprites in a row of one image make it add two under the same container. One sprite
// afterwards hides the surplus images but keeps them in the list, so indices 1 and 2 can still be
// read.
TEST_F(PopUpTest, CharacterRowGrowsAndShrinks) {
    auto a = Sprite::Get("a"), b = Sprite::Get("b"), c = Sprite::Get("c");
    load->SetCharacterAppearingImage({a, b, c});
    ASSERT_EQ(load->characterAppearingImage.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(load->characterAppearingImage[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(load->characterAppearingImage[i]->gameObject()->Parent(), load->characterAppearingContainer);
    }
    EXPECT_EQ(load->characterAppearingImage[2]->sprite, c);
    load->SetCharacterAppearingImage({b});
    EXPECT_EQ(load->characterAppearingImage[0]->sprite, b);
    EXPECT_FALSE(load->characterAppearingImage[1]->gameObject()->activeSelf());
    EXPECT_FALSE(load->characterAppearingImage[2]->gameObject()->activeSelf());
}

// Holds a tooltip manager, a panel and a button to point at. The built counter records how often
// the prefab function runs, which shows whether the tip object is reused.
struct ToolTipTest : ::testing::Test {
    nc::test::WidgetScene scene;
    QL_ToolTipManager* tips = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    int built = 0;
    void SetUp() override {
        tips = GameObject::Create("ToolTips")->AddComponent<QL_ToolTipManager>();
        panel = ui::CreateUIObject("ingredients", scene.canvas);
        button = ui::CreateUIObject("coffeeButton", panel);
        // An offset from the origin, so that the position check cannot pass for a tip left at its
        // default place.
        button->transform().localPosition = {120, 40, 0};
        tips->ingredientsPanelTransform = panel;
        tips->toolTipPrefab = [this](GameObject* parent) {
            ++built;
            auto* go = ui::CreateUIObject("toolTip", parent);
            ui::CreateUIObject("label", go)->AddComponent<ui::Text>();
            return go;
        };
        scene.world.Step();
    }
    // Reads through toolTip without a check, so call it after a first ShowToolTip has created the
    // object.
    float Alpha() const { return tips->toolTip->GetComponent<ui::CanvasGroup>()->alpha; }
};

TEST_F(ToolTipTest, ShowsAfterHalfASecondAndFadesIn) {
    tips->ShowToolTip("Coffee", button);
    ASSERT_NE(tips->toolTip, nullptr);
    EXPECT_EQ(tips->toolTip->Parent(), panel);
    EXPECT_EQ(tips->toolTip->transform().position(), button->transform().position());
    EXPECT_EQ(tips->toolTip->GetComponentInChildren<ui::Text>()->text, "Coffee");
    scene.world.RunFor(0.45);
    EXPECT_FLOAT_EQ(Alpha(), 0);  // nothing visible before the delay
    // Now 0.8 s after the show: the fade has begun. The last run brings it to 1.3 s, when it must
    // be complete.
    scene.world.RunFor(0.35);
    EXPECT_GT(Alpha(), 0);
    scene.world.RunFor(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ToolTipTest, HideWithinTheDelayShowsNothingAndReusesTheObject) {
    tips->ShowToolTip("Coffee", button);
    scene.world.RunFor(0.2);
    tips->HideToolTip();
    // Long enough for both delay and fade, so a show that survived the hide would be visible by
    // now.
    scene.world.RunFor(2);
    EXPECT_FALSE(tips->toolTip->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);

    // A second show while one is pending replaces it: one fade, the latest label.
    tips->ShowToolTip("Tea", button);
    scene.world.RunFor(0.3);
    tips->ShowToolTip("Milk", button);
    // This is 0.6 s after Tea but 0.3 s after Milk. An alpha of 0 therefore means that the delay
    // of Tea was cancelled and that of Milk counts from its own call.
    scene.world.RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    scene.world.RunFor(1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(tips->toolTip->GetComponentInChildren<ui::Text>()->text, "Milk");
    EXPECT_EQ(built, 1);

    // Hiding during the fade stops it at 0.
    tips->HideToolTip();
    tips->ShowToolTip("Honey", button);
    // At 0.7 s the half-second delay is over; the second run after the hide would let a surviving
    // fade raise the alpha again.
    scene.world.RunFor(0.7);
    tips->HideToolTip();
    scene.world.RunFor(1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(tips->toolTip->activeSelf());
}

// Answers pop-ups through the input rows instead of the manager's own methods, and counts the four
// possible answers separately so that a wrong pop-up reacting shows up too.
TEST_F(PopUpTest, KeysAndPadAnswerTheOpenPopUp) {
    scene.world.Step();
    int yes = 0, no = 0, loadYes = 0, loadNo = 0;
    // One question at a time: only the one shown answers.
    auto ask = [&](State s) {
        if (s == State::POP_UP_CONFIRMATION)
            popups->SetPopUpConfirmation([&] { ++yes; }, [&] { ++no; }, "Quit?", true, CB::NO);
        else popups->SetPopUpLoad([&] { ++loadYes; }, [&] { ++loadNo; }, {}, "Load", "Day 2", true, CB::YES);
        // Two frames let the question finish opening; an answer given earlier would not count.
        scene.world.Step(2);
    };
    ask(State::POP_UP_CONFIRMATION);
    // Return is both Submit and Confirm; only Confirm has a row, so it answers yes once.
    scene.input->ChangeStateController(State::POP_UP_CONFIRMATION);
    ASSERT_TRUE(Input::Headless().Do("press Return"));
    scene.world.Step(2);
    EXPECT_EQ(yes, 1);
    // The counts add up from row to row, so the order of the rows matters. The Return press leaves
    // 1, 0, 0, 0; Escape then makes it 1, 1, 0, 0. The last row repeats the counts before it,
    // because A must not answer here.
    struct Case {
        State state;
        bool pad;
        // Holds a Hotkey or a PadButton as a plain int; the pad flag decides which type it is cast
        // back to. The flag picks the row table and does not switch the device.
        int cell;
        int yes, no, loadYes, loadNo;  // counts after the press
    } cases[] = {
        {State::POP_UP_CONFIRMATION, false, int(QL_InputRows::Hotkey::Escape), 1, 1, 0, 0},
        {State::POP_UP_CONFIRMATION, true, int(QL_InputRows::PadButton::B), 1, 2, 0, 0},
        {State::POP_UP_LOAD, false, int(QL_InputRows::Hotkey::Confirm), 1, 2, 1, 0},
        {State::POP_UP_LOAD, false, int(QL_InputRows::Hotkey::Escape), 1, 2, 1, 1},
        {State::POP_UP_LOAD, true, int(QL_InputRows::PadButton::B), 1, 2, 1, 2},
        {State::POP_UP_LOAD, true, int(QL_InputRows::PadButton::A), 1, 2, 1, 2},  // A is the UI's submit
    };
    for (const auto& c : cases) {
        ask(c.state);
        if (c.pad) QL_InputRows::RunPad(c.state, static_cast<QL_InputRows::PadButton>(c.cell));
        else QL_InputRows::RunKeyboard(c.state, static_cast<QL_InputRows::Hotkey>(c.cell));
        EXPECT_EQ(std::vector<int>({yes, no, loadYes, loadNo}), std::vector<int>({c.yes, c.no, c.loadYes, c.loadNo}))
            << int(c.state) << " cell " << c.cell << " pad " << c.pad;
    }
    // Back on the pad, the last answer is selected again.
    popups->SetPopUpConfirmation(nullptr, nullptr, "Quit?", true, CB::NO);
    scene.world.Step(2);
    // Cleared by hand, so the selection checked below must come from the RunPluggedIn call.
    scene.events->SetSelectedGameObject(nullptr);
    scene.UsePad(true);
    // The state passed is a pause menu's, yet the focus must go to the pop-up that is open.
    QL_InputRows::RunPluggedIn(State::ENDLESS_PAUSE_MENU);
    EXPECT_EQ(Selected(), confirm->noButton->gameObject());
}

}  // namespace

}  // namespace widgets_popup_test
