// The endless controller over its scene: modes, the countdown, levels and bonus time, the
// last-chance serve, time-up with its monologue and result, pause and the end-run question.
#include <cmath>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

using nc::test::I;
using GS = GameState;
using Mode = QL_EndlessModeManager::GameMode;
using State = QL_ControllerInputManager::State;

namespace {

class Endless : public nc::test::EndlessScene {
protected:
    // The requested glass brewed, the run's end asked while it brews, and time for the glass to
    // finish under the question.
    void EndRunAsAGlassBrews() {
        world.world.RunFor(0.6);
        for (auto k : Requested()) Click(ButtonOf(k));
        Click(s.station->brewingButton);
        world.world.RunFor(0.3);
        Click(s.ui->endRunButton);
        ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
        world.world.RunFor(8);
    }
};

TEST_F(Endless, SceneStartsAtTheModeSelection) {
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_SELECTMODE);
    EXPECT_EQ(Input(), State::ENDLESS_START_MENU);
    EXPECT_TRUE(s.ui->otptionsGameModePanel->activeSelf());
    EXPECT_FALSE(s.ui->resultPanel->activeSelf());
    EXPECT_EQ(s.ui->timerText->text, "00:01:30");
    EXPECT_EQ(links.phone.firstSong, 1);
    // Both modes open; pad up from the title button goes to the challenge.
    EXPECT_TRUE(s.ui->challengeModeButton->button->interactable);
    EXPECT_FALSE(s.ui->challengeModeButton->lockPanel->activeSelf());
    EXPECT_EQ(s.ui->backToMainMenuButton->navigation.selectOnUp.get(), s.ui->challengeModeButton->button);
    EXPECT_EQ(s.ui->challengeModeButton->button->navigation.selectOnLeft.get(), s.ui->freeBrewModeButton->button);
    Click(s.ui->backToMainMenuButton);
    EXPECT_EQ(links.pause.quit, 1);
}

// Orders 1-5 add 15 s; the 6th raises the level to 1 and adds 18 s; the 12th 21 s; the level
// stops at 8, whose bonus is 39 s.
TEST_F(Endless, LevelsAndBonusTime) {
    s.game->gameMode = Mode::CHALLENGEMODE;
    struct Step {
        int order, level;
        float bonus;
    };
    const Step table[] = {{1, 0, 15}, {5, 0, 15}, {6, 1, 18}, {7, 1, 18}, {12, 2, 21}, {48, 8, 39}, {60, 8, 39}};
    int done = 0;
    for (const auto& step : table) {
        float before = 0;
        while (done < step.order) {
            before = s.game->gameCounterTimer;
            s.game->AddCorrectOrder();
            ++done;
        }
        EXPECT_FLOAT_EQ(s.game->gameCounterTimer - before, step.bonus) << "order " << step.order;
        EXPECT_EQ(s.game->endlessModeLevelCounter, step.level) << "order " << step.order;
        EXPECT_EQ(static_cast<int>(s.station->generateMode), step.level);
    }
    EXPECT_EQ(s.ui->timerAdedText->text, "+39s");
    EXPECT_FLOAT_EQ(s.game->currentMaxTimer, s.game->gameCounterTimer);  // the bar shows full
    EXPECT_FLOAT_EQ(s.ui->timerBar->rectTransform()->anchorMax.x, 1);
    EXPECT_EQ(Stat("SurvivalCorrect"), 60);
    EXPECT_EQ(s.ui->correctOrderText->text, "60");

    // A gap of 0 never levels up, and a 0 s run shows an empty bar rather than NaN.
    s.game->levelUpGap = 0;
    s.game->defautGameTimer = 0;
    s.game->ResetGame();
    s.game->AddCorrectOrder();
    EXPECT_EQ(s.game->endlessModeLevelCounter, 0);
    s.ui->UpdateCountDownBar(NAN);
    EXPECT_FLOAT_EQ(s.ui->timerBar->rectTransform()->anchorMax.x, 0);
    s.game->ChangeLevel(12);
    EXPECT_EQ(s.game->endlessModeLevelCounter, 8);
    s.station->SetGenerateModeLevel(-3);
    EXPECT_EQ(static_cast<int>(s.station->generateMode), 0);
}

// A whole timed run, headless: a correct and a wrong drink, then time runs out, the barista's
// closing lines play and the result shows, counted once.
TEST_F(Endless, ScriptedChallengeRunToItsResult) {
    Start(Mode::CHALLENGEMODE);
    EXPECT_TRUE(s.ui->inGameStatusPanel->gameObject()->activeSelf());
    EXPECT_TRUE(s.station->trashItButton->gameObject()->activeSelf());
    ASSERT_EQ(customer.spawned.size(), 1u);
    const std::string asked = s.station->chatBallonBrewingText->text;
    EXPECT_NE(asked.find(" and "), std::string::npos) << asked;

    Brew(Requested());
    EXPECT_FALSE(s.station->latteArtButton->activeSelf());
    EXPECT_EQ(s.station->remainingTrashText->text, "x5");  // the glass view shows the station's count
    Click(s.station->serveGlassButton);
    EXPECT_EQ(s.game->correctOrder, 1);
    EXPECT_EQ(s.ui->timerAdedText->text, "+15s");
    ASSERT_TRUE(world.world.RunUntil([&] { return customer.spawned.size() == 2; }));

    // A wrong glass: the customer asked for one triple, the glass holds another.
    auto wrong = Requested();
    wrong[1] = wrong[1] == I::ginger ? I::lemon : I::ginger;
    wrong[2] = wrong[1];
    Brew(wrong);
    Click(s.station->serveGlassButton);
    EXPECT_EQ(s.game->wrongOrder, 1);
    EXPECT_EQ(s.ui->wrongOrderText->text, "01");

    int endings = 0;
    GS last = s.game->currentState;
    std::vector<std::string> said;
    ASSERT_TRUE(world.world.RunUntil(
        [&] {
            if (s.game->currentState != last && s.game->currentState == GS::ENDLESS_MODE_END) ++endings;
            if (said.empty() || said.back() != s.sayDialog->storyText) said.push_back(s.sayDialog->storyText);
            last = s.game->currentState;
            return s.ui->resultPanel->activeSelf();
        },
        60 * 200));
    world.world.RunFor(3);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_END);
    EXPECT_EQ(Input(), State::ENDLESS_RESULT);
    EXPECT_EQ(s.ui->correctOrderResultText->text, "= 01");
    EXPECT_EQ(s.ui->wrongOrderResultText->text, "= 01");
    EXPECT_EQ(Stat("Survival"), 1);
    EXPECT_FALSE(customer.Exists());
    EXPECT_EQ(s.dialog->currentIndex, 0);
    EXPECT_NE(std::find(said.begin(), said.end(), "Good work tonight."), said.end());
    EXPECT_EQ(s.sayDialog->nameText, QL_Static::PLAYERDEFAULT_NAME);

    // Again: a new run from a reset, with the result hidden.
    Click(s.ui->continueNextLevelButton);
    EXPECT_FALSE(s.ui->resultPanel->activeSelf());
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }));
    EXPECT_EQ(s.game->correctOrder, 0);
    EXPECT_NEAR(s.game->gameCounterTimer, 90, 0.1);
}

// With 0 s left and a glass brewed, the run waits for that glass; it then closes without a new order.
TEST_F(Endless, APendingDrinkAtZeroClosesAfterItIsServed) {
    Start(Mode::CHALLENGEMODE);
    s.game->gameCounterTimer = 1;
    auto wrong = Requested();
    wrong[1] = wrong[2] = wrong[1] == I::ginger ? I::lemon : I::ginger;
    Brew(wrong);
    ASSERT_TRUE(s.game->lastChanceServe);
    world.world.RunFor(2);
    EXPECT_FLOAT_EQ(s.game->gameCounterTimer, 0);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    Click(s.station->serveGlassButton);
    ASSERT_TRUE(world.world.RunUntil([&] { return s.game->currentState == GS::ENDLESS_MODE_ENDINGDIALOGUE; }));
    EXPECT_EQ(customer.spawned.size(), 1u);  // no new request at 0 s
    EXPECT_FALSE(s.game->counterActive);
}

// The pause menu freezes the clock; the end-run question does not, and time running out while it
// is open waits for the answer.
TEST_F(Endless, PauseFreezesTheCountdownAndTheEndRunQuestionDoesNot) {
    Start(Mode::CHALLENGEMODE);
    s.game->ChangeInGameState(GS::ENDLESS_MODE_MENU);
    const float paused = s.game->gameCounterTimer;
    world.world.RunFor(2);
    EXPECT_FLOAT_EQ(s.game->gameCounterTimer, paused);
    s.game->ChangeInGameState(GS::RESUME_GAME);
    world.world.RunFor(0.5);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_GE(links.pause.overlayHidden, 1);

    const float before = s.game->gameCounterTimer;
    Click(s.ui->endRunButton);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    EXPECT_EQ(Input(), State::ENDLESS_PAUSE_MENU);
    world.world.RunFor(2);
    EXPECT_NEAR(s.game->gameCounterTimer, before - 2, 0.05);
    s.game->gameCounterTimer = 0.1f;
    world.world.RunFor(1);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);  // deferred until answered
    s.popUps->InvokeNoButtonPopUpConfirmation();
    ASSERT_TRUE(world.world.RunUntil([&] { return s.game->currentState == GS::ENDLESS_MODE_ENDINGDIALOGUE; }));
}

// Free brew has no countdown or trash button; ending it through the confirmation returns to the
// mode selection with no result and no statistic.
TEST_F(Endless, ScriptedFreeBrewEndedThroughTheConfirmation) {
    Start(Mode::FREEBREW);
    EXPECT_FALSE(s.ui->inGameStatusPanel->gameObject()->activeSelf());
    EXPECT_FALSE(s.station->trashItButton->gameObject()->activeSelf());
    EXPECT_EQ(s.ui->timerText->text, "--:--:--");
    EXPECT_TRUE(s.ui->endRunButton->gameObject()->activeInHierarchy());
    const float timer = s.game->gameCounterTimer;

    // A recipe that allows latte art offers it here; the reply follows the served glass.
    Brew({I::coffee, I::milk, I::milk});
    EXPECT_TRUE(s.station->latteArtButton->activeSelf());
    Click(s.station->serveGlassButton);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }));
    world.world.RunFor(1);
    EXPECT_FLOAT_EQ(s.game->gameCounterTimer, timer);
    EXPECT_TRUE(QL_Static::profileData->CheckDrinkUnlockedContain("CaffLatte"));

    Click(s.ui->endRunButton);
    world.world.RunFor(0.2);
    s.popUps->InvokeYesButtonPopUpConfirmation();
    world.world.RunFor(1);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_SELECTMODE);
    EXPECT_EQ(Input(), State::ENDLESS_START_MENU);
    EXPECT_TRUE(s.ui->otptionsGameModePanel->activeSelf());
    EXPECT_FALSE(s.ui->resultPanel->activeSelf());
    EXPECT_EQ(Stat("Survival"), 0);
    EXPECT_EQ(links.phone.closed, std::vector<bool>{false});
    EXPECT_EQ(s.game->gameMode, Mode::FREEBREW);

    // A run ended while a glass brews: the brew never reports into the mode selection.
    Start(Mode::FREEBREW);
    world.world.RunFor(0.6);
    for (auto k : {I::tea, I::lemon, I::honey}) Click(ButtonOf(k));
    Click(s.station->brewingButton);
    world.world.RunFor(0.5);
    Click(s.ui->endRunButton);
    world.world.RunFor(0.2);
    s.popUps->InvokeYesButtonPopUpConfirmation();
    world.world.RunFor(10);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_SELECTMODE);
    EXPECT_EQ(Input(), State::ENDLESS_START_MENU);

    // Resuming into the mode selection does not enter it again.
    s.game->ChangeInGameState(GS::ENDLESS_MODE_MENU);
    s.game->ChangeInGameState(GS::RESUME_GAME);
    world.world.RunFor(0.5);
    EXPECT_EQ(s.game->currentState, GS::RESUME_GAME);
}

// The end-run question may come while a glass is in motion; No always resumes the run: a
// served glass's cut-in leads to the next request, a glass that finished brewing under the
// question comes back to the glass view, and the question is not asked again while No resumes.
TEST_F(Endless, NoToTheEndRunQuestionAlwaysResumesTheRun) {
    Start(Mode::CHALLENGEMODE);
    Brew(Requested());
    Click(s.station->serveGlassButton);
    ASSERT_EQ(Input(), State::TWEENING);  // the cut-in plays
    Click(s.ui->endRunButton);
    ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    world.world.RunFor(3);  // the cut-in ends under the question
    EXPECT_EQ(customer.spawned.size(), 1u);
    s.popUps->InvokeNoButtonPopUpConfirmation();
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 600));
    EXPECT_EQ(customer.spawned.size(), 2u);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);

    // Asked again within a few frames of No: refused; a later No still resumes.
    Click(s.ui->endRunButton);
    world.world.Step(2);  // the question is up (before that it answers nothing)
    s.popUps->InvokeNoButtonPopUpConfirmation();
    world.world.Step(2);
    Click(s.ui->endRunButton);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_RESUME_END_GAME);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    Click(s.ui->endRunButton);
    ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    world.world.Step(2);
    s.popUps->InvokeNoButtonPopUpConfirmation();
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));

    // A glass that finishes brewing while the question is open.
    ASSERT_NO_FATAL_FAILURE(EndRunAsAGlassBrews());
    EXPECT_EQ(Input(), State::POP_UP_CONFIRMATION);  // the question keeps its input
    s.popUps->InvokeNoButtonPopUpConfirmation();
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 120));
    Click(s.station->serveGlassButton);
    ASSERT_TRUE(world.world.RunUntil([&] { return customer.spawned.size() == 3; }, 600));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 600));
}

// The end-run question over a glass that finished under it holds the screen: the pointer aimed
// at the glass's buttons, the phone's or the end-run button meets the question's dimmed screen,
// and the pad's moves stay on Yes and No. No hands the glass its buttons again.
TEST_F(Endless, TheEndRunQuestionKeepsThePointerAndThePadOffTheGlass) {
    Start(Mode::CHALLENGEMODE);
    ASSERT_NO_FATAL_FAILURE(EndRunAsAGlassBrews());  // the glass is up under the question
    ASSERT_EQ(Input(), State::POP_UP_CONFIRMATION);
    ASSERT_TRUE(s.station->trashItButton->gameObject()->activeInHierarchy());
    const int trashes = s.station->trashCounter;
    for (auto* b : {s.station->trashItButton, s.station->serveGlassButton, s.ui->endRunButton}) {
        SCOPED_TRACE(b->gameObject()->name);
        const auto at = engine::ui::driver::ScreenCentre(b->gameObject());
        ASSERT_TRUE(at.has_value());
        EXPECT_NE(engine::ui::driver::ClickAt(*at), b->gameObject());
        world.world.RunFor(0.5);
        EXPECT_EQ(Input(), State::POP_UP_CONFIRMATION);
        EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    }
    EXPECT_EQ(s.station->trashCounter, trashes);

    engine::Input::Headless().AttachPad(engine::DeviceStyle::XboxOne, "pad");
    world.UsePad(true);
    world.world.Step();
    auto* yes = s.popUps->popUpConfirmationUI->yesButton->gameObject();
    auto* no = s.popUps->popUpConfirmationUI->noButton->gameObject();
    for (auto c : {engine::PadControl::DPadDown, engine::PadControl::DPadUp, engine::PadControl::DPadLeft,
                   engine::PadControl::DPadRight, engine::PadControl::DPadRight}) {
        engine::Input::Headless().PressPad(c);
        world.world.Step(2);
        auto* selected = engine::ui::EventSystem::current()->currentSelectedGameObject();
        EXPECT_TRUE(selected == yes || selected == no);
    }
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), no);
    engine::Input::Headless().PressPad(engine::PadControl::Action1);  // A on No
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 120));
    world.UsePad(false);
    Click(s.station->trashItButton);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 600));
}

// A free-brew glass served, and the end-run question asked while it slides away: whenever No
// comes (well before the slide ends, so that the slide ends within the resume's short wait, or
// after it), the station has its input again.
TEST_F(Endless, NoAfterAServedGlassAlwaysGivesTheStationBack) {
    Start(Mode::FREEBREW);
    // How long a served glass keeps the station from the input, without a question.
    Brew({I::tea, I::lemon, I::honey});
    Click(s.station->serveGlassButton);
    int slide = 0;
    while (Input() != State::BREWING && slide < 600) {
        world.world.Step();
        ++slide;
    }
    ASSERT_LT(slide, 600);
    for (int no : {slide / 3, slide - 3, slide - 1, slide + 30}) {
        SCOPED_TRACE(no);
        Brew({I::tea, I::lemon, I::honey});
        Click(s.station->serveGlassButton);
        ASSERT_EQ(Input(), State::TWEENING);  // the glass slides to the sink
        Click(s.ui->endRunButton);
        ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
        world.world.Step(no);
        Click(s.popUps->popUpConfirmationUI->noButton);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120)) << static_cast<int>(Input());
        world.world.RunFor(1);
        EXPECT_EQ(Input(), State::BREWING);
        EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    }
}

// Latte art has the glass from its button on: serve clicked during the screen's opening judges
// nothing, and the screen opens on the glass and serves it.
TEST_F(Endless, TheGlassIsLatteArtsFromItsButtonOn) {
    Start(Mode::FREEBREW);
    Brew({I::coffee, I::milk, I::milk});
    ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
    world.world.Step(5);
    engine::ui::driver::Click(s.station->serveGlassButton->gameObject());
    EXPECT_FALSE(s.station->serveGlassButton->IsInteractable());
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
    EXPECT_FALSE(QL_Static::profileData->CheckDrinkUnlockedContain("CaffLatte"));  // nothing was served
    EXPECT_EQ(s.station->glass_value, 3);
    ASSERT_TRUE(engine::ui::driver::Click(s.latteArt->latteArtUIManager->serveLatteArtButton->gameObject()));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 600));
    EXPECT_TRUE(QL_Static::profileData->CheckDrinkUnlockedContain("CaffLatte"));
}

TEST_F(Endless, LatteArtIsNeverOfferedInTheChallenge) {
    Start(Mode::CHALLENGEMODE);
    for (auto drink : {std::vector<I>{I::coffee, I::milk, I::milk}, std::vector<I>{I::tea, I::milk, I::lemon}}) {
        Brew(drink);
        EXPECT_FALSE(s.station->latteArtButton->activeSelf());
        Click(s.station->trashItButton);
    }
}

}  // namespace

namespace {

// In free brewing the latte-art button opens the scene's latte-art screen in the glass's colour;
// back returns to the glass, and a second visit with a pour serves the drink with latte art: the
// customer replies, the time spent is counted and the next glass brews as usual.
TEST_F(Endless, FreeBrewOpensLatteArt) {
    const std::string timeKey = QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::LATTE_ART, "Time");
    QL_Static::profileData->gameStatisticSaveDataDictionary.Add(timeKey, std::make_shared<QL_GameStatisticSaveData>());
    auto openLatteArt = [&] {
        ASSERT_TRUE(s.station->latteArtButton->activeSelf());
        ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
        EXPECT_EQ(s.game->currentState, GS::LATTEART);
        EXPECT_EQ(s.latteArt->fluidSimPrefab.startingColor, s.station->latteArtFluidColor);
    };
    Start(Mode::FREEBREW);
    const std::string greeting = s.station->chatBallonBrewingText->text;
    Brew({I::coffee, I::milk, I::milk});
    openLatteArt();

    ASSERT_TRUE(engine::ui::driver::Click(s.latteArt->latteArtUIManager->backButton->gameObject()));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 600));
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    EXPECT_EQ(s.latteArt->fluidSimObject.get(), nullptr);
    world.world.RunFor(1);
    EXPECT_TRUE(s.station->serveGlassButton->IsInteractable());

    openLatteArt();
    Pour();
    ASSERT_TRUE(engine::ui::driver::Click(s.latteArt->latteArtUIManager->serveLatteArtButton->gameObject()));
    std::vector<std::string> said;
    ASSERT_TRUE(world.world.RunUntil(
        [&] {
            const std::string& now = s.station->chatBallonBrewingText->text;
            if (said.empty() || said.back() != now) said.push_back(now);
            return said.size() >= 3 && now == greeting;
        },
        600));
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_EQ(s.latteArt->fluidSimObject.get(), nullptr);
    EXPECT_GT(QL_Static::profileData->GetGameStatisticProgress(timeKey), 0.4f);
    EXPECT_TRUE(QL_Static::profileData->CheckDrinkUnlockedContain("CaffLatte"));

    Brew({I::tea, I::milk, I::lemon});
    Click(s.station->serveGlassButton);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }));
}

}  // namespace

namespace {

// While latte art shows, the endless screens, the station and the phone are hidden: a click on
// the end-run button's place reaches the latte-art screen, and back shows them again.
TEST_F(Endless, LatteArtHidesTheOtherScreensWhileItShows) {
    Start(Mode::FREEBREW);
    Brew({I::coffee, I::milk, I::milk});
    engine::ui::Canvas* screens = s.ui->gameObject()->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(screens, nullptr);
    engine::GameObject* endRun = s.ui->endRunButton->gameObject();
    ASSERT_TRUE(endRun->activeInHierarchy());
    const auto c = engine::ui::RectOf(endRun)->GetWorldCorners();
    const engine::Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
    EXPECT_FALSE(screens->enabled());
    engine::GameObject* hit = engine::ui::driver::ClickAt(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetComponentInParent<engine::ui::Canvas>(), s.latteArt->latteArtUIManager->latteArtCanvasPanel);
    EXPECT_EQ(s.game->currentState, GS::LATTEART);

    ASSERT_TRUE(engine::ui::driver::Click(s.latteArt->latteArtUIManager->backButton->gameObject()));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 600));
    EXPECT_TRUE(screens->enabled());
}

}  // namespace
