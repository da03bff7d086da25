// The endless mode's screens: timer and counter texts, the time-added notice, the mode
// selection's navigation and hover, the black loading panel, their input rows.
#include "game/core/input/QL_InputRows.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

namespace {

// Adds nothing to the base fixture: the subclass only gives these tests a suite name of their own.
// The scene comes from the base as s and the clock-driven world as world.
class EndlessScreens : public nc::test::EndlessScene {};

TEST_F(EndlessScreens, TimerAndCounterTexts) {
    struct TimerCase {
        float seconds;
        bool stripes;
        const char* text;
    };
    // Fractions of a second are cut off, not rounded: 3725.9 is 1 h, 2 min and 5.9 s and has to
    // read 01:02:05. Negative time reads as zero, and the stripes flag replaces the digits
    // whatever the seconds are.
    for (const auto& c : {TimerCase{90, false, "00:01:30"}, TimerCase{3725.9f, false, "01:02:05"},
                          TimerCase{0.4f, false, "00:00:00"}, TimerCase{0, true, "--:--:--"},
                          TimerCase{-5, false, "00:00:00"}}) {
        s.ui->SetTimerText(c.seconds, c.stripes);
        EXPECT_EQ(s.ui->timerText->text, c.text) << c.seconds;
    }
    struct CounterCase {
        int n;
        const char* text;
    };
    // Two digits are a minimum width, not a limit: 7 is padded to 07, while 123 keeps all its
    // digits.
    for (const auto& c : {CounterCase{0, "00"}, CounterCase{7, "07"}, CounterCase{123, "123"}}) {
        s.ui->SetCorrectOrder(c.n);
        s.ui->SetWrongOrderText(c.n);
        EXPECT_EQ(s.ui->correctOrderText->text, c.text);
        EXPECT_EQ(s.ui->wrongOrderText->text, c.text);
    }
    // The bar is filled by moving its right anchor, so the fraction has to stay between 0 and 1:
    // 1.7 gives a full bar and -1 an empty one. The top anchor must stay at 1 or the bar would
    // lose height.
    for (float f : {0.25f, 1.7f, -1.0f}) {
        s.ui->UpdateCountDownBar(f);
        EXPECT_FLOAT_EQ(s.ui->timerBar->rectTransform()->anchorMax.x, std::clamp(f, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(s.ui->timerBar->rectTransform()->anchorMax.y, 1);
    }
}

// Two bonuses in quick succession: one notice, restarted, showing the last bonus.
TEST_F(EndlessScreens, QuickBonusesRestartTheNotice) {
    auto* panel = s.ui->timerAddedPanel;
    // The notice travels by its own height: anchored y is 0 at either end of a run and -h while it
    // is fully shown.
    const float h = panel->rect().height;
    s.ui->SetTimeAddedNotification(15);
    world.world.RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -h);
    s.ui->SetTimeAddedNotification(18.5f);
    EXPECT_EQ(s.ui->timerAdedText->text, "+18.5s");
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0);  // started again from the top
    world.world.RunFor(1.1);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -h);  // the first run would be sliding back by now
    // Now 1.7 s after the restart, the second run has finished its slide back, so the notice shows
    // once and not once per bonus.
    world.world.RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0);
}

TEST_F(EndlessScreens, ModeSelectionNavigationFollowsWhatIsOpen) {
    auto* challenge = s.ui->challengeModeButton->button;
    auto* free = s.ui->freeBrewModeButton->button;
    auto* back = s.ui->backToMainMenuButton;
    using Nav = engine::ui::Navigation::Mode;
    struct Case {
        bool challengeOn, freeOn;
        engine::ui::Selectable* up;
        Nav challengeMode, freeMode;
    };
    // Up from the back button prefers the challenge button, then free brew, then nothing. A mode
    // button that is not interactable gets navigation None, so the pad cannot move on from it.
    const Case cases[] = {{true, true, challenge, Nav::Explicit, Nav::Explicit},
                          {false, true, free, Nav::None, Nav::Explicit},
                          {true, false, challenge, Nav::Explicit, Nav::None},
                          {false, false, nullptr, Nav::None, Nav::None}};
    world.UsePad(true);
    for (const auto& c : cases) {
        challenge->SetInteractable(c.challengeOn);
        free->SetInteractable(c.freeOn);
        // Has to follow the SetInteractable calls, because the links are worked out from those two
        // flags at the moment of the call.
        s.ui->SetSelectModeNavigation();
        EXPECT_EQ(back->navigation.selectOnUp.get(), c.up);
        EXPECT_EQ(challenge->navigation.mode, c.challengeMode);
        EXPECT_EQ(free->navigation.mode, c.freeMode);
        if (c.challengeOn && c.freeOn) {
            EXPECT_EQ(free->navigation.selectOnRight.get(), challenge);
        }
        if (!c.challengeOn && !c.freeOn) {
            EXPECT_TRUE(back->IsSelected());
        }
        s.ui->SelectFreeModeButton();
        // Focus falls back in the order free brew, challenge, back, the reverse of the preference
        // for the up link. With both modes on, up leads to challenge, yet free brew is the one
        // focused.
        engine::ui::Button* focused = c.freeOn ? free : c.challengeOn ? challenge : back;
        EXPECT_TRUE(focused->IsSelected()) << c.challengeOn << c.freeOn;
    }
}

TEST_F(EndlessScreens, SelectOpensTheEndRunConfirmationAndThePadFocusesModeSelection) {
    // The current scene is static and outlives this test, so it is put back on the last line. The
    // checks here are all EXPECTs, which carry on after a failure and so still reach that line.
    const std::string keepScene = QL_Static::currentScene;
    world.UsePad(true);
    QL_Static::currentScene = "EndlessModeScene";
    // Starts with nothing selected, so the focus found below can only come from the plugged-in
    // row.
    world.events->SetSelectedGameObject(nullptr);
    QL_InputRows::RunPluggedIn(State::ENDLESS_START_MENU);
    EXPECT_TRUE(s.ui->freeBrewModeButton->button->IsSelected());
    // Select is endless mode's alone: the story scene's station ignores it.
    const GameState before = s.game->GetCurrentGameState();
    QL_Static::currentScene = "InGameScene";
    QL_InputRows::RunPad(State::BREWING, QL_InputRows::PadButton::Select);
    EXPECT_EQ(s.game->GetCurrentGameState(), before);
    QL_Static::currentScene = "EndlessModeScene";
    // In a run: at the mode selection there is no run to end, and Select asks nothing.
    QL_InputRows::RunPad(State::VIEWING_GLASS, QL_InputRows::PadButton::Select);
    EXPECT_EQ(s.game->GetCurrentGameState(), GameState::ENDLESS_MODE_SELECTMODE);
    // The next Select repeats the call above with the same scene and the same input state. Only
    // the game state differs, so that is what decides whether the confirmation opens.
    s.game->ChangeInGameState(GameState::ENDLESS_MODE_INGAME);
    QL_InputRows::RunPad(State::VIEWING_GLASS, QL_InputRows::PadButton::Select);
    EXPECT_EQ(s.game->GetCurrentGameState(), GameState::ENDLESS_MODE_ENDRUN);
    EXPECT_EQ(world.input->currentState, State::ENDLESS_PAUSE_MENU);
    QL_Static::currentScene = keepScene;
}

TEST_F(EndlessScreens, ModeButtonSinksWhileHovered) {
    auto* mode = s.ui->challengeModeButton;
    mode->MouseHoverEvent();
    // Long enough for the slide to be over, so the resting offset of -20 can be compared exactly.
    // The same wait is used for the way back to 0.
    world.world.RunFor(0.4);
    EXPECT_FLOAT_EQ(mode->contentPanel->transform().localPosition.y, -20);
    EXPECT_TRUE(mode->hoverImage->activeSelf());
    EXPECT_TRUE(mode->button->IsSelected());
    mode->MouseUnHoverEvent();
    world.world.RunFor(0.4);
    EXPECT_FLOAT_EQ(mode->contentPanel->transform().localPosition.y, 0);
    EXPECT_FALSE(mode->hoverImage->activeSelf());
}

TEST_F(EndlessScreens, BlackLoadingPanelHidesTheChange) {
    int progress = 0, complete = 0;
    // Both lambdas hold references to the counters of this test, so the whole sequence is run to
    // its end before the test returns.
    s.ui->DoLoadingBlackPanel([&] { ++progress; }, [&] { ++complete; });
    auto* black = s.ui->blackPanel;
    world.world.RunFor(0.5);
    EXPECT_TRUE(black->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(black->color.a, 1);
    // The panel is already opaque but the progress callback has not run. It comes between 0.5 s
    // and 0.7 s, when the screen is fully covered.
    EXPECT_EQ(progress, 0);
    world.world.RunFor(0.2);
    EXPECT_EQ(progress, 1);
    world.world.RunFor(1.0);
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(black->gameObject()->activeSelf());
    // Alpha is 1 although the panel is gone from view: it is the inactive object that hides it,
    // not a transparent colour.
    EXPECT_FLOAT_EQ(black->color.a, 1);
}

}  // namespace
