#include "game/cafe/endless/QL_EndlessModeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/cafe/endless/QL_EndlessModeDialogManager.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeStatusPanel.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"

using InputState = QL_ControllerInputManager::State;

std::function<void(const QL_EndlessSceneChange&)> QL_EndlessModeManager::changeScene = [](const QL_EndlessSceneChange& c) {
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(c.scene, c.usingInputToLoad, c.showProgressLoading, c.showInformationLoading,
                              c.stopAllAudio, c.fadeIn, c.fadeOut, c.wait);
    else
        engine::SceneManager::LoadScene(c.scene);
};

// ---------------------------------------------------------------- creation and start

void QL_EndlessModeManager::Awake() {
    if (!QL_Static::CheckInitialized()) return;  // the scene is loaded again after start-up
    QL_BaseUpdateManager<QL_EndlessModeManager>::Awake();
    QL_BrewingStationLink::current = this;
    QL_PhoneSceneLink::endless = this;
    updateFunction = [this](float t) { return UpdateDefault(t); };
    if (drinkManager) {
        drinkManager->endlessModeManager = this;
        drinkManager->Init();
    }
    Phone().Init();
    if (endlessModeDialogManager) endlessModeDialogManager->Init();
    Camera().Init();
    LatteArt().Init();
    if (auto loc = QL_Static::localizer) {
        QL_Static::socialMediaLockedStatusLocalization = loc->GetSocialMediaLockedStatusLocalization();
        QL_Static::characterNameLocaliztionDictionary.clear();
        for (const auto& [k, v] : loc->GetLocalizationCharacterName()) QL_Static::characterNameLocaliztionDictionary[k] = v;
    }
    Ambience().ApplyRainData(-1);
    started_ = true;
}

void QL_EndlessModeManager::OnDestroy() {
    if (QL_BrewingStationLink::current == this) QL_BrewingStationLink::current = nullptr;
    if (QL_PhoneSceneLink::endless == this) QL_PhoneSceneLink::endless = nullptr;
}

void QL_EndlessModeManager::Start() {
    if (!started_) return;
    InitPhoneStateList();
    SetInput(InputState::ENDLESS_START_MENU);
    Phone().InitUIPostion();
    if (auto* ui = endlessModeUIManager) {
        ui->InitBackToSelectModeButton([this] { ChangeInGameState(GameState::ENDLESS_MODE_SELECTMODE); });
        ui->InitContinueNextLevelButton([this] {
            ResetGame();
            SelectGameMode(GameMode::CHALLENGEMODE);
        });
        ui->InitBackToMainMenuButton([this] { PauseMenu().QuitGameButtonClick(); });
        ui->InitChallengeModeButton([this] { SelectGameMode(GameMode::CHALLENGEMODE); });
        ui->InitFreeBrewModeButton([this] { SelectGameMode(GameMode::FREEBREW); });
        ui->InitEndRunButton([this] { OpenEndRunOptions(); });
        if (PadActive()) ui->SelectFreeModeButton();
        ui->ShowResultPanel(false);
    }
    ResetGame();
    if (auto* ui = endlessModeUIManager) {
        ui->UnlockFreeBrewMode();
        ui->UnlockChallengeMode();
        ui->SetSelectModeNavigation();
    }
    Ambience().InitBackgroundAnimation();
    Phone().PlayFirstMusicShufflePlaylist();
    ChangeInGameState(GameState::ENDLESS_MODE_SELECTMODE);
    // The scene comes in under the transition's black: the keys and the pad wait for the mode
    // selection to show, as the pointer does (the overlay catches it until then).
    const QL_ChangeScreen* changer = QL_ChangeScreen::Instance();
    if (changer && changer->transitionController && changer->transitionController->CoversTheScreen()) {
        SetInput(InputState::TWEENING);
        StartCoroutine(OpenSelectionOnceShown());
    }
}

engine::Routine QL_EndlessModeManager::OpenSelectionOnceShown() {
    // Bounded: an overlay left over the screen by a change gone wrong must not hold the
    // selection for good.
    constexpr float kLongestCover = 10;
    for (float waited = 0; waited < kLongestCover; waited += engine::Time::unscaledDeltaTime()) {
        const QL_ChangeScreen* changer = QL_ChangeScreen::Instance();
        if (!changer || !changer->transitionController || !changer->transitionController->CoversTheScreen()) break;
        // Asked at each frame's end, after the overlay's own step: the keys and the pad have the
        // screen from the first frame it shows through, as the pointer has.
        co_await engine::EndOfFrame{};
    }
    // Something else may have taken the screen meanwhile (nothing does today): it keeps it.
    if (CurrentInput() != InputState::TWEENING || currentState != GameState::ENDLESS_MODE_SELECTMODE) co_return;
    SetInput(InputState::ENDLESS_START_MENU);
    if (PadActive())
        if (auto* ui = endlessModeUIManager) ui->SelectFreeModeButton();
}

void QL_EndlessModeManager::InitPhoneStateList() {
    phoneStateList = {InputState::PHONE_DRINK, InputState::PHONE_HOME, InputState::PHONE_MUSIC,
                      InputState::PHONE_NEWSPAPER, InputState::PHONE_SOCMED, InputState::PHONE_SOCMED_ACCOUNT};
}

QL_DrinkManager* QL_EndlessModeManager::StationDrinkManager() const { return drinkManager; }

void QL_EndlessModeManager::HandleShoulderButton() {
    if (drinkManager) drinkManager->HandleShoulderButton();
}

void QL_EndlessModeManager::SelectAnyInteractableIngredient() {
    if (drinkManager) drinkManager->SelectAnyInteractableIngredient();
}

QL_CutInAnimationUI* QL_EndlessModeManager::cutInAnimationUI() const {
    return drinkManager ? drinkManager->cutInAnimationUI : nullptr;
}

// ---------------------------------------------------------------- small helpers

void QL_EndlessModeManager::SetInput(InputState s) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}

InputState QL_EndlessModeManager::CurrentInput() const {
    auto* input = QL_ControllerInputManager::Instance();
    return input ? input->currentState : InputState::TWEENING;
}

bool QL_EndlessModeManager::PadActive() const { return QL_PadActive(); }

void QL_EndlessModeManager::RefreshTimer() {
    if (!endlessModeUIManager) return;
    endlessModeUIManager->SetTimerText(gameCounterTimer, false);
    endlessModeUIManager->UpdateCountDownBar(currentMaxTimer > 0 ? gameCounterTimer / currentMaxTimer : 0);
}

bool QL_EndlessModeManager::RunClosing() const {
    return timeUpStarted || currentState == GameState::ENDLESS_MODE_ENDINGDIALOGUE ||
           currentState == GameState::ENDLESS_MODE_END;
}

bool QL_EndlessModeManager::DeferredUnderQuestion(GameState s) {
    switch (s) {
    case GameState::ENDLESS_MODE_SELECTMODE:  // the answer Yes
    case GameState::ENDLESS_MODE_ENDRUN:
    case GameState::QUITGAME:
    case GameState::ENDLESS_MODE_MENU:
    case GameState::RESUME_GAME:
    case GameState::OPTIONS_INGAME:
    case GameState::CLOSE_OPTIONS_INGAME: return false;
    default: return true;
    }
}

bool QL_EndlessModeManager::HandInput(InputState s) {
    // Once the clock has run out the monologue and the result own the input: a glass's slide to
    // the sink ending now would give the station back, and Start would pause over the closing.
    if (RunClosing()) return false;
    // Under the end-run question, the pause menu or the quit it began, the input is theirs: the
    // state is the one their resume brings back (a phone close paused with the game ends there).
    // So while that resume waits: it would put its older state over this one.
    if (currentState == GameState::ENDLESS_MODE_ENDRUN || isOpeningMenu || WaitThenChangeResumeGameStateCorutine) {
        PauseMenu().SetLastActiveState(s);
        return false;
    }
    SetInput(s);
    return true;
}

bool QL_EndlessModeManager::IsPhoneState(GameState s) {
    switch (s) {
    case GameState::SMART_PHONE:
    case GameState::SMART_PHONE_HOME:
    case GameState::SMART_PHONE_SOCMED:
    case GameState::SMART_PHONE_SOCMED_ACCOUNT:
    case GameState::SMART_PHONE_RECIPES:
    case GameState::SMART_PHONE_MUSIC:
    case GameState::SMART_PHONE_NEWS:
    case GameState::SMART_PHONE_NEWS_DETAIL: return true;
    default: return false;
    }
}

void QL_EndlessModeManager::LowerPhoneKeepingInput() {
    closeSmartPhoneCorutine.Stop();
    const InputState keep = CurrentInput();
    Phone().CloseSmartPhone(false);
    SetInput(keep);  // the lowering would otherwise leave the monologue or the result in TWEENING
}

void QL_EndlessModeManager::CloseSmartPhoneBrewMode(bool changeState) {
    // The glass view takes the phone down, also under the end-run question or the pause menu (a
    // brew begun as the phone rose ends there): they keep the input their answer needs, and the
    // glass's own state waits for the answer No.
    const InputState keep = CurrentInput();
    Phone().CloseSmartPhoneBrewMode(changeState);
    if (MenuOverRun()) SetInput(keep);
}

void QL_EndlessModeManager::StopTimeUp() {
    timeUpCorutine.Stop();
    timeUpCorutine.Reset();
    timeUpStarted = false;
}

// ---------------------------------------------------------------- counters, levels, time

void QL_EndlessModeManager::AddCorrectOrder() {
    ++correctOrder;
    if (endlessModeUIManager) endlessModeUIManager->SetCorrectOrder(correctOrder);
    if (auto profile = QL_Static::profileData)
        profile->AddGameStatisticProgress(
            QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, "SurvivalCorrect"), 1);
    CheckLevelUp();
}

void QL_EndlessModeManager::AddWrongOrder() {
    ++wrongOrder;
    if (endlessModeUIManager) endlessModeUIManager->SetWrongOrderText(wrongOrder);
}

void QL_EndlessModeManager::CheckLevelUp() {
    // A gap of 0 (or less) never levels up rather than dividing by zero.
    if (levelUpGap > 0 && correctOrder % levelUpGap == 0) {
        endlessModeLevelCounter = std::min(endlessModeLevelCounter + 1, MAX_LEVEL);
        ChangeLevel(endlessModeLevelCounter);
    }
    AddTime(BASE_BONUS_TIME + static_cast<float>(bonusLevelUptime * (endlessModeLevelCounter + 1)));
}

void QL_EndlessModeManager::AddTime(float t) {
    if (gameCounterTimer + t > currentMaxTimer) {
        currentMaxTimer = gameCounterTimer + t;
        if (endlessModeUIManager) endlessModeUIManager->UpdateCountDownBar(1);
    }
    gameCounterTimer += t;
    if (endlessModeUIManager) endlessModeUIManager->SetTimeAddedNotification(t);
}

void QL_EndlessModeManager::AddLevel(int delta) {
    endlessModeLevelCounter = std::clamp(endlessModeLevelCounter + delta, 0, MAX_LEVEL);
    ChangeLevel(endlessModeLevelCounter);
}

void QL_EndlessModeManager::ChangeLevel(int level) {
    if (level < 0) endlessModeLevelCounter = 0;
    else if (level > MAX_LEVEL) endlessModeLevelCounter = MAX_LEVEL;
    if (drinkManager) drinkManager->SetGenerateModeLevel(endlessModeLevelCounter);
}

void QL_EndlessModeManager::ResetGame() {
    endlessModeLevelCounter = endlessModeLevel;
    gameCounterTimer = currentMaxTimer = defautGameTimer;
    ChangeLevel(endlessModeLevelCounter);
    correctOrder = wrongOrder = 0;
    lastChanceServe = false;
    if (auto* ui = endlessModeUIManager) {
        ui->ShowResultPanel(false);
        ui->SetCorrectOrder(0);
        ui->SetWrongOrderText(0);
        ui->SetTimerText(gameCounterTimer, false);
        ui->UpdateCountDownBar(1);
    }
    if (drinkManager) {
        drinkManager->StopRunRoutines();
        drinkManager->InitPositionBrewingCanvas();
        if (drinkManager->requestDrinkManager) drinkManager->requestDrinkManager->ClearCharacter();
    }
    Camera().StaringPosView(0, false, nullptr);
}

// ---------------------------------------------------------------- the state machine

void QL_EndlessModeManager::ChangeInGameState(GameState gameState) {
    auto idle = [this](float t) { return UpdateDefault(t); };
    auto phone = [this](float t) { return Phone().UpdateFunction(t); };
    if (gameState == GameState::ENDLESS_MODE_RESUME_END_GAME) {
        isOpeningMenu = false;
        currentState = gameState;
        engine::Time::SetTimeScale(1);
        WaitThenChangeResumeGameStateCorutine.Stop();
        WaitThenChangeResumeGameStateCorutine = StartCoroutine(DoResume());
        return;
    }
    // Once the clock has run out the phone has no say: a raise that finishes after time-up goes
    // down again, and a close hands nothing older than the result back.
    if (RunClosing()) {
        if (gameState == GameState::CLOSE_SMART_PHONE) return;
        if (IsPhoneState(gameState)) {
            LowerPhoneKeepingInput();
            return;
        }
    }
    // While the end-run question is open, what a glass, the phone or a slide reports is kept for
    // the answer No, which resumes into it; the question keeps the screen and the input.
    if (currentState == GameState::ENDLESS_MODE_ENDRUN && DeferredUnderQuestion(gameState)) {
        previousState = gameState;
        return;
    }
    // While No or the pause menu's resume waits, what a glass, the phone or a slide reports is
    // what the resume goes on into (the resume would otherwise come back to itself and hold
    // TWEENING for good). A menu or a question overtakes the resume: it ends at once, so that
    // they remember the state and input it was bringing back.
    if (WaitThenChangeResumeGameStateCorutine) {
        if (DeferredUnderQuestion(gameState)) {
            previousState = gameState;
            return;
        }
        EndResume();
    }
    // A brew that ended as the phone went down has put its glass up in the slide's place: the
    // slide's end (also one kept under the end-run question) is then the run going on as the
    // glass left it, or latte art's own state; a served glass's result goes on only from there.
    if (gameState == GameState::CLOSE_SMART_PHONE) {
        const InputState now = CurrentInput();
        if (now == InputState::LATTE_ART) return;
        if (now == InputState::VIEWING_GLASS) gameState = GameState::ENDLESS_MODE_INGAME;
    }
    // A phone close that has run hands its input back by itself (into the question's or the
    // menu's when one is up): a resume going into it again would hand the phone's old input over
    // whatever the station does by then, such as a brew's slides. The run goes on instead.
    // Nor is a resume something to go on into: the next resume would start itself again, for good.
    if (!isOpeningMenu && !IsResumeState(currentState))
        previousState = currentState == GameState::CLOSE_SMART_PHONE ? GameState::ENDLESS_MODE_INGAME : currentState;
    currentState = gameState;
    auto* ui = endlessModeUIManager;
    switch (gameState) {
    case GameState::SERVE_OPTIONS_BREW_MODE:
        SetInput(InputState::VIEWING_GLASS);
        if (PadActive() && drinkManager) drinkManager->SelectServeGlassButton();
        ChangeInGameState(GameState::ENDLESS_MODE_INGAME);
        break;
    case GameState::SMART_PHONE:
    case GameState::SMART_PHONE_HOME:
        // The phone is up again: an older close still waiting (one a resume brought back) would
        // hand its screen's input to the station.
        closeSmartPhoneCorutine.Stop();
        SetInput(InputState::PHONE_HOME);
        updateFunction = phone;
        break;
    case GameState::SMART_PHONE_SOCMED:
        SetInput(InputState::PHONE_SOCMED);
        updateFunction = phone;
        break;
    case GameState::SMART_PHONE_SOCMED_ACCOUNT:
        SetInput(InputState::PHONE_SOCMED_ACCOUNT);
        updateFunction = phone;
        break;
    case GameState::SMART_PHONE_RECIPES:
        SetInput(InputState::PHONE_DRINK);
        updateFunction = phone;
        break;
    case GameState::SMART_PHONE_MUSIC:
        SetInput(InputState::PHONE_MUSIC_NOW_PLAYING);
        updateFunction = phone;
        break;
    case GameState::SMART_PHONE_NEWS:
        SetInput(InputState::PHONE_NEWSPAPER);
        updateFunction = phone;
        break;
    case GameState::CLOSE_SMART_PHONE:
        phoneReturnRetries_ = 0;
        closeSmartPhoneCorutine.Stop();
        closeSmartPhoneCorutine = StartCoroutine(DoBackToPrevious(Phone().lastActiveState()));
        break;
    case GameState::RESUME_GAME:
        isOpeningMenu = false;
        engine::Time::SetTimeScale(1);
        WaitThenChangeResumeGameStateCorutine.Stop();
        WaitThenChangeResumeGameStateCorutine = StartCoroutine(DoResume());
        break;
    case GameState::OPTIONS_INGAME:
        SetInput(InputState::OPTION_IN_GAME);
        break;
    case GameState::CLOSE_OPTIONS_INGAME:
        closeOptionsGameStateCorutine.Stop();
        closeOptionsGameStateCorutine = StartCoroutine(DoBackToMenu());
        break;
    case GameState::LATTEART:
        StartCoroutine(DoLatteArtInput());
        InstallLatteArtUpdate();
        break;
    case GameState::QUITGAME:
        isOpeningMenu = true;
        engine::Time::SetTimeScale(1);
        break;
    case GameState::ENDLESS_MODE_OPENINGDIALOGUE:
        ResetGame();
        engine::Time::SetTimeScale(1);
        updateFunction = idle;
        if (endlessModeDialogManager)
            endlessModeDialogManager->ShowDialogueOpening([this] { ChangeInGameState(GameState::ENDLESS_MODE_INGAME); });
        else
            ChangeInGameState(GameState::ENDLESS_MODE_INGAME);
        break;
    case GameState::ENDLESS_MODE_INGAME:
        if (gameMode == GameMode::CHALLENGEMODE) {
            counterActive = !timeUpStarted;  // a run that timed out does not count down again
        } else {
            updateFunction = idle;
            counterActive = false;
        }
        engine::Time::SetTimeScale(1);
        break;
    case GameState::ENDLESS_MODE_ENDINGDIALOGUE:
        engine::Time::SetTimeScale(1);
        // The countdown is over: without this the state would be entered again every frame.
        counterActive = false;
        if (!timeUpStarted) {
            timeUpStarted = true;
            timeUpCorutine = StartCoroutine(DoTimeUp());
        }
        updateFunction = idle;
        break;
    case GameState::ENDLESS_MODE_END:
        if (ui) ui->SetResult(correctOrder, wrongOrder);
        engine::Time::SetTimeScale(1);
        updateFunction = idle;
        break;
    case GameState::ENDLESS_MODE_MENU:
        updateFunction = idle;
        engine::ui::ClearSelection();
        PauseMenu().SetLastActiveState(CurrentInput());
        SetInput(InputState::MENU_IN_GAME);
        isOpeningMenu = true;
        engine::Time::SetTimeScale(0);
        break;
    case GameState::ENDLESS_MODE_ENDRUN:
        engine::Time::SetTimeScale(1);
        PauseMenu().SetLastActiveState(CurrentInput());
        if (PadActive())
            if (auto* popUp = QL_PopUpManager::Instance())
                popUp->SelectButtonPopUpConfirmation(QL_PopUpManager::ConfirmationButton::NO);
        updateFunction = idle;
        break;
    case GameState::ENDLESS_MODE_SELECTMODE:
        SetInput(InputState::ENDLESS_START_MENU);
        // Time-up ends here: a run left for the selection never closes later.
        StopTimeUp();
        ResetGame();
        if (ui) {
            // No run to end from here: the button would otherwise stand over the mode panel.
            ui->HideEndrunButton();
            ui->ShowModePanel(true);
            if (PadActive()) ui->SelectFreeModeButton();
        }
        counterActive = false;
        gameMode = GameMode::FREEBREW;
        engine::Time::SetTimeScale(1);
        updateFunction = idle;
        break;
    default:  // TWINNING, ENDLESS_MODE_OPTION and the story's states are only recorded
        break;
    }
}

void QL_EndlessModeManager::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (updateFunction) updateFunction(dt);
    if (gameMode != GameMode::CHALLENGEMODE || !counterActive) return;
    if (gameCounterTimer > 0) {
        gameCounterTimer = std::clamp(gameCounterTimer - dt, 0.0f, std::max(currentMaxTimer, 0.0f));
        RefreshTimer();
    }
    // While the end-run question is open the clock runs on, but the run ends only once it is answered.
    if (gameCounterTimer <= 0 && !lastChanceServe && currentState != GameState::ENDLESS_MODE_ENDRUN &&
        currentState != GameState::ENDLESS_MODE_RESUME_END_GAME)
        ChangeInGameState(GameState::ENDLESS_MODE_ENDINGDIALOGUE);
}

// ---------------------------------------------------------------- mode selection and time-up

void QL_EndlessModeManager::SelectGameMode(GameMode mode) {
    selectGameModeCorutine.Stop();
    selectGameModeCorutine = StartCoroutine(DoSelectGameMode(mode));
}

engine::Routine QL_EndlessModeManager::DoSelectGameMode(GameMode mode) {
    QL_AchievementManager::ResetAchievementDataForOneLevel();
    if (endlessModeUIManager) endlessModeUIManager->ShowModePanel(false);
    bool done = false;
    auto progress = [this, mode] {
        if (drinkManager) drinkManager->ToggleBrewCanvas(true, true, "MiddleRight", nullptr);
        SetInput(InputState::TWEENING);
        gameMode = mode;
        StopTimeUp();
        auto* ui = endlessModeUIManager;
        auto* status = ui ? ui->inGameStatusPanel : nullptr;
        auto* trash = drinkManager && drinkManager->trashItButton ? drinkManager->trashItButton->gameObject() : nullptr;
        if (mode == GameMode::CHALLENGEMODE) {
            if (status) status->ShowObjects();
            if (trash) trash->SetActive(true);
            if (drinkManager) drinkManager->RequestDrink();
        } else {
            if (status) status->HideObjects();
            if (ui) ui->SetTimerText(0, true);
            if (trash) trash->SetActive(false);
            if (drinkManager) drinkManager->SetUpFreeBrewMode();
        }
        if (ui) ui->ShowEndrunButton();
    };
    auto complete = [this, &done] {
        ChangeInGameState(GameState::ENDLESS_MODE_INGAME);
        SetInput(InputState::BREWING);
        done = true;
    };
    if (endlessModeUIManager) {
        endlessModeUIManager->DoLoadingBlackPanel(progress, complete);
        co_await engine::WaitUntil{[&done] { return done; }};
    } else {
        progress();
        complete();
    }
}

engine::Routine QL_EndlessModeManager::DoTimeUp() {
    engine::ui::ClearSelection();
    LowerPhoneKeepingInput();
    SetInput(InputState::TWEENING);
    if (drinkManager && drinkManager->requestDrinkManager) drinkManager->requestDrinkManager->ClearCharacter();
    if (endlessModeUIManager) endlessModeUIManager->HideEndrunButton();
    if (drinkManager) drinkManager->ToggleBrewCanvas(false, false, "", [this] { Camera().StaringPosView(1.2f, true, nullptr); });
    co_await engine::WaitForSeconds{1.2f};
    if (endlessModeDialogManager)
        endlessModeDialogManager->ShowDialogueClosing([this] { ChangeInGameState(GameState::ENDLESS_MODE_END); });
    else
        ChangeInGameState(GameState::ENDLESS_MODE_END);
}

// ---------------------------------------------------------------- end run, resume, next level

void QL_EndlessModeManager::InstallLatteArtUpdate() {
    updateFunction = [this](float t) { return LatteArt().UpateFunction(t); };
}

void QL_EndlessModeManager::OpenEndRunOptions() {
    // Asked once at a time, and not while the answer No is being resumed: the second question
    // would remember the resume's TWEENING as the state to return to. Nor at the mode selection,
    // where the run has ended (Yes) or not begun yet: there is no run to end.
    if (currentState == GameState::ENDLESS_MODE_ENDRUN || currentState == GameState::ENDLESS_MODE_RESUME_END_GAME ||
        currentState == GameState::ENDLESS_MODE_SELECTMODE || RunClosing())
        return;
    ChangeInGameState(GameState::ENDLESS_MODE_ENDRUN);
    SetInput(InputState::ENDLESS_PAUSE_MENU);
    if (endlessModeUIManager) endlessModeUIManager->InitEndRunPopUp([this] { ConfirmEndRun(); }, [this] { ResumeEndRun(); });
}

// The pop-up's buttons outlive the question (B and Escape still press No), so its answers act
// only while the question is open: a late No would resume a run that was not paused.
void QL_EndlessModeManager::ConfirmEndRun() {
    if (currentState != GameState::ENDLESS_MODE_ENDRUN) return;
    if (auto* ui = endlessModeUIManager)
        if (ui->inGameStatusPanel) ui->inGameStatusPanel->HideObjects();
    if (drinkManager) drinkManager->ReenableCanvasEndless();
    Phone().CloseSmartPhone(false);
    // Latte art opening or sliding away under the question would otherwise go on into the mode
    // selection: its glass back at the counter, or its screen's input.
    LatteArt().PutAway();
    ChangeInGameState(GameState::ENDLESS_MODE_SELECTMODE);
}

void QL_EndlessModeManager::ResumeEndRun() {
    if (currentState == GameState::ENDLESS_MODE_ENDRUN) ChangeInGameState(GameState::ENDLESS_MODE_RESUME_END_GAME);
}

engine::Routine QL_EndlessModeManager::DoResume() {
    SetInput(InputState::TWEENING);
    co_await engine::WaitForSecondsRealtime{0.1f};
    EndResume();
}

bool QL_EndlessModeManager::PlayableInput(InputState s) {
    switch (s) {
    case InputState::BREWING:
    case InputState::VIEWING_GLASS:
    case InputState::LATTE_ART:
    case InputState::ENDLESS_START_MENU:
    case InputState::ENDLESS_RESULT:
    case InputState::ENDLESS_DIALOGUE: return true;
    default: return s >= InputState::PHONE_HOME && s <= InputState::PHONE_NEWSPAPER_DETAIL;
    }
}

InputState QL_EndlessModeManager::ResumeInput() const {
    // What the question or the menu remembered, unless that was not the player's own: their own
    // state (taken over from an app that came up under them) or a slide's TWEENING whose slide has
    // ended would hold the input with nothing to leave it. What the scene shows is then what the
    // player had. A slide still under way hands the input on itself when it ends.
    // A phone page counts only while the phone is still up: one that went down meanwhile would
    // leave its page's input over the station with no phone to play it on.
    const InputState kept = PauseMenu().lastActiveState();
    const bool phonePage = kept >= InputState::PHONE_HOME && kept <= InputState::PHONE_NEWSPAPER_DETAIL;
    if (PlayableInput(kept) && (!phonePage || Phone().IsActive())) return kept;
    const bool sliding = RunClosing() || selectGameModeCorutine || nextLevelCorutine || Phone().HoldsInput() ||
                         (drinkManager && drinkManager->SlideUnderWay());
    if (kept == InputState::TWEENING && sliding) return kept;
    if (Phone().IsActive()) return InputState::PHONE_HOME;  // the open app's own page, below
    return drinkManager ? drinkManager->StationInput() : InputState::BREWING;
}

void QL_EndlessModeManager::EndResume() {
    WaitThenChangeResumeGameStateCorutine.Stop();  // over: what comes now is no longer kept for it
    const InputState back = ResumeInput();
    SetInput(back);
    if (back == InputState::LATTE_ART) InstallLatteArtUpdate();
    if (back == InputState::PHONE_HOME) Phone().HandleResumeToSmartPhone();
    if (auto* input = QL_ControllerInputManager::Instance()) {
        input->CheckPluggedInState();
        input->ResetInputModule();
    }
    PauseMenu().ShowPauseOverlay(false);
    if (previousState != GameState::ENDLESS_MODE_SELECTMODE) ChangeInGameState(previousState);
}

engine::Routine QL_EndlessModeManager::DoBackToPrevious(InputState state) {
    co_await engine::WaitForSeconds{0.2f};
    if (RunClosing()) co_return;  // time ran out meanwhile: the monologue and the result own the input
    // A brew that ended as the phone went down has put its glass up and the glass's input in
    // place of the lowering's: the phone's older state would leave the glass without the pad.
    const InputState now = CurrentInput();
    if (currentState != GameState::ENDLESS_MODE_ENDRUN && (now == InputState::VIEWING_GLASS || now == InputState::LATTE_ART))
        co_return;
    // A brew's slides, begun under the phone, hand the glass its input when they end: brewing's
    // input now would let the phone rise again over the coming glass.
    if (drinkManager && drinkManager->doBrewAnimationCorutine) co_return;
    if (auto* input = QL_ControllerInputManager::Instance()) input->ResetInputModule();
    if (!HandInput(state)) co_return;  // the resume installs the rest
    if (state == InputState::LATTE_ART) InstallLatteArtUpdate();
    if (state == InputState::BREWING && drinkManager) drinkManager->SelectAnyInteractableIngredient();
    CheckReturnToPhoneState();
}

engine::Routine QL_EndlessModeManager::DoBackToMenu() {
    co_await engine::WaitForSecondsRealtime{0.2f};
    if (auto* input = QL_ControllerInputManager::Instance()) input->ResetInputModule();
    SetInput(InputState::MENU_IN_GAME);
    CheckReturnToPhoneState();
}

engine::Routine QL_EndlessModeManager::DoLatteArtInput() {
    engine::ui::ClearSelection();
    co_await engine::EndOfFrame{};
    SetInput(InputState::LATTE_ART);
}

void QL_EndlessModeManager::CheckReturnToPhoneState() {
    const InputState now = CurrentInput();
    if (std::find(phoneStateList.begin(), phoneStateList.end(), now) == phoneStateList.end()) return;
    if (Phone().IsActive()) return;
    // The phone is gone but the input still points at it: brewing is what endless mode was doing
    // (closing the phone again would only come back here).
    SetInput(InputState::BREWING);
    if (drinkManager) drinkManager->SelectAnyInteractableIngredient();
}

void QL_EndlessModeManager::ChangeToNextLevel() {
    if (endlessModeUIManager) endlessModeUIManager->ShowResultPanel(false);
    AddLevel(1);
    nextLevelCorutine.Stop();
    nextLevelCorutine = StartCoroutine(DoNextLevel());
}

engine::Routine QL_EndlessModeManager::DoNextLevel() {
    auto* black = endlessModeUIManager ? endlessModeUIManager->blackPanel : nullptr;
    if (black) black->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{0.6f};
    if (black) black->gameObject()->SetActive(false);
    ChangeInGameState(GameState::ENDLESS_MODE_OPENINGDIALOGUE);
}

void QL_EndlessModeManager::QuitTomainMenu() {
    QL_Static::fromSplashScreen = false;
    changeScene({QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f, 0.5f});
    ChangeInGameState(GameState::QUITGAME);
}
