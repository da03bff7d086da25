#include "game/story/controller/QL_GameManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/narrative/Flowchart.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "engine/narrative/Character.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"

using InputState = QL_ControllerInputManager::State;

namespace {
void ShowStoryPart(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// A button bound again loses its earlier listeners first.
void Bind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
void Select(engine::ui::Button* button) {
    if (button) button->Select();
}
}  // namespace

std::function<void(const QL_StorySceneChange&)> QL_GameManager::changeScene = [](const QL_StorySceneChange& c) {
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(c.scene, c.usingInputToLoad, c.showProgressLoading, c.showInformationLoading,
                              c.stopAllAudio, c.fadeIn, c.fadeOut, c.wait);
    else
        engine::SceneManager::LoadScene(c.scene);
};

void QL_GameManager::Awake() {
    blackScreenShown = true;
    ApplyBlackScreen();
    if (!QL_Static::CheckInitialized()) return;  // the scene is loaded again after start-up
    QL_BaseUpdateManager<QL_GameManager>::Awake();
    QL_BrewingStationLink::current = this;
    QL_PlayAudioCommand::storyLink = this;
    updateFunction = [this](float t) { return UpdateDefault(t); };
}

void QL_GameManager::OnDestroy() {
    if (QL_BrewingStationLink::current == this) QL_BrewingStationLink::current = nullptr;
    if (QL_PlayAudioCommand::storyLink == this) QL_PlayAudioCommand::storyLink = nullptr;
}

void QL_GameManager::Update() {
    if (!startUpDone && QL_Static::haveBeenInitialized && blackScreenShown && !init_started_) {
        init_started_ = true;
        StartCoroutine(DoGameInit());
    }
    if (updateFunction) updateFunction(engine::Time::deltaTime());
    KeepEndScreenSelected();
}

// The story's end screens wait on one button each: whatever took the selection from it (a click
// beside it, a change to the keyboard or the pad) gives it back, so A and Return still press it.
void QL_GameManager::KeepEndScreenSelected() {
    if (gameState != GameState::QUITGAME) return;
    engine::ui::Button* button = thankYouShown ? thankYouButton : toBeContinuedTextShown ? ToBeContinuedButton : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    if (auto* events = engine::ui::EventSystem::current(); events && !events->currentSelectedGameObject())
        Select(button);
}

// ---------------------------------------------------------------- start-up

engine::Routine QL_GameManager::DoGameInit() {
    InitLocalization();
    if (!QL_Static::stateData) QL_SaveLoadInGameManager::StaticDataInit();
    Camera().Init();
    co_await engine::NextFrame{};
    ChatLog().Init();
    co_await engine::NextFrame{};
    if (auto* station = Station()) station->Init();
    co_await engine::NextFrame{};
    Phone().Init();
    co_await engine::NextFrame{};
    LatteArt().Init();
    co_await engine::NextFrame{};
    if (dialogueManager) dialogueManager->Init(&PauseMenu());
    co_await engine::NextFrame{};
    Camera().CalculateBrewOffsetCamera();
    InitPhoneStateList();
    Newspaper().Initialize();
    ChatLog().InitStart();
    Phone().InitUIPostion();
    if (auto* station = Station()) station->InitPositionBrewingCanvas();
    canvasUIManager = QL_CanvasUIManager::Instance();
    co_await engine::NextFrame{};
    if (saveLoadInGameManager) co_await saveLoadInGameManager->GameStart();
    // The black cover fades out over 0.3 s.
    for (float t = 0; t < 0.3f; t += engine::Time::deltaTime()) {
        blackScreenAlpha = 1 - t / 0.3f;
        ApplyBlackScreen();
        co_await engine::NextFrame{};
    }
    blackScreenShown = false;
    blackScreenAlpha = 1;
    ApplyBlackScreen();
    Ambience().InitBackgroundAnimation();
    startUpDone = true;
}

void QL_GameManager::ApplyBlackScreen() {
    if (!blackScreenImage) return;
    blackScreenImage->color = {0, 0, 0, blackScreenAlpha};
    blackScreenImage->gameObject()->SetActive(blackScreenShown);
}

void QL_GameManager::InitLocalization() {
    auto localizer = QL_Static::localizer;
    if (!localizer) return;
    QL_Static::socialMediaLockedStatusLocalization = localizer->GetSocialMediaLockedStatusLocalization();
    QL_Static::characterNameLocaliztionDictionary.clear();
    for (const auto& [key, entry] : localizer->GetLocalizationCharacterName())
        QL_Static::characterNameLocaliztionDictionary[key] = entry;
    for (auto* c : characterSpineDatas) {
        if (!c) continue;
        std::string id = c->dialogueNameId;
        for (auto& ch : id) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        auto it = QL_Static::characterNameLocaliztionDictionary.find(id);
        if (it == QL_Static::characterNameLocaliztionDictionary.end() || !it->second) continue;
        c->nameText = it->second->characterName;
        c->unknownName = it->second->unknownName;
    }
}

void QL_GameManager::InitPhoneStateList() {
    phoneStateList = {InputState::PHONE_DRINK, InputState::PHONE_HOME, InputState::PHONE_MUSIC,
                      InputState::PHONE_NEWSPAPER, InputState::PHONE_SOCMED, InputState::PHONE_SOCMED_ACCOUNT};
}

// ---------------------------------------------------------------- game states

namespace {
// The cafe's own input states, beneath any screen that opens over it.
bool CafeState(InputState s) {
    return s == InputState::IN_DIALOGUE || s == InputState::BREWING || s == InputState::VIEWING_GLASS ||
           s == InputState::LATTE_ART || s == InputState::READING_NEWSPAPER || s == InputState::TWEENING;
}
}  // namespace

void QL_GameManager::SetInput(InputState s) {
    if (cafeChange_) KeepBeneath(s);
    if (beneath_) return;
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}

bool QL_GameManager::CoveredByScreen() const {
    return pauseOpen_ || chatLogOpen_ || returnsPending_ > 0 || Phone().HoldsInput();
}

void QL_GameManager::KeepBeneath(InputState s) {
    if (pauseOpen_ && CafeState(PauseMenu().lastActiveState())) PauseMenu().SetLastActiveState(s);
    if (chatLogOpen_ && CafeState(ChatLog().lastActiveState())) ChatLog().SetLastActiveState(s);
    if (Phone().IsActive() && CafeState(Phone().lastActiveState())) Phone().SetLastActiveState(s);
    if (returnsPending_ > 0 && CafeState(returnTo_)) returnTo_ = s;
}

void QL_GameManager::ChangePlayState(GameState state) {
    const bool wasChange = cafeChange_, wasBeneath = beneath_;
    cafeChange_ = true;
    beneath_ = CoveredByScreen();
    ChangeGameState(state);
    cafeChange_ = wasChange;
    beneath_ = wasBeneath;
}

void QL_GameManager::SetPlayInput(InputState s) {
    const bool wasChange = cafeChange_, wasBeneath = beneath_;
    cafeChange_ = true;
    beneath_ = CoveredByScreen();
    SetInput(s);
    cafeChange_ = wasChange;
    beneath_ = wasBeneath;
}

InputState QL_GameManager::CurrentInput() const {
    auto* input = QL_ControllerInputManager::Instance();
    return input ? input->currentState : InputState::TWEENING;
}

void QL_GameManager::MenuFlagOff() {
    if (beneath_) return;  // the screen over the cafe keeps its flag, time scale and buttons
    isOpeningMenu = false;
    engine::Time::SetTimeScale(1);
    ChatLog().SetChatLogButtonInteractable(true);
}

void QL_GameManager::SelectIfPad(InputState s) {
    auto* station = Station();
    if (!station) return;
    if (s == InputState::BREWING) {
        station->SelectAnyInteractableIngredient();
        return;
    }
    // The glass view that came in beneath a screen gets the pad's focus once it has the input.
    auto* input = QL_ControllerInputManager::Instance();
    if (s == InputState::VIEWING_GLASS && input && input->SelectionByButtons()) station->SelectServeGlassButton();
}

namespace {
// The phone's pages by their game state.
std::optional<InputState> PhonePageOf(GameState state) {
    switch (state) {
    case GameState::SMART_PHONE:
    case GameState::SMART_PHONE_HOME:
        return InputState::PHONE_HOME;
    case GameState::SMART_PHONE_SOCMED:
        return InputState::PHONE_SOCMED;
    case GameState::SMART_PHONE_SOCMED_ACCOUNT:
        return InputState::PHONE_SOCMED_ACCOUNT;
    case GameState::SMART_PHONE_RECIPES:
        return InputState::PHONE_DRINK;
    case GameState::SMART_PHONE_MUSIC:
        return InputState::PHONE_MUSIC_NOW_PLAYING;
    case GameState::SMART_PHONE_NEWS:
    case GameState::SMART_PHONE_NEWS_DETAIL:
        return InputState::PHONE_NEWSPAPER;
    default:
        return std::nullopt;
    }
}
}  // namespace

// A phone page (the phone's slide up ended, an app came up) takes the input and the phone's
// update, unless a screen was opened over the phone meanwhile: the chat log or the pause menu
// keeps both, and the page is what it gives back when it closes.
//
// The phone sliding up holds the input (TWEENING) until it is up, so Y and the chat log's button
// are not taken during the slide: a player who presses Y as the phone rises sees the phone arrive,
// and Y then opens the log over it. Nothing else may open a screen over the sliding phone either,
// but were one to, it would keep the input here.
void QL_GameManager::ShowPhonePage(InputState page) {
    UpdateFn phone = [this](float t) { return Phone().UpdateFunction(t); };
    if (pauseOpen_ || chatLogOpen_) {
        if (chatLogOpen_) ChatLog().SetLastActiveState(page);
        if (pauseOpen_) PauseMenu().SetLastActiveState(page);
        lastUpdateFunction = std::move(phone);
        return;
    }
    SetInput(page);
    if (!beneath_) updateFunction = std::move(phone);
}

void QL_GameManager::ChangeGameState(GameState state) {
    // The story is leaving the scene (the day's end, a quit, a loaded day): a phone or a chat log
    // still finishing its slide no longer hands out the input the scene change holds.
    if (gameState == GameState::QUITGAME && state != GameState::QUITGAME) return;
    gameState = state;
    if (const std::optional<InputState> page = PhonePageOf(state)) {
        ShowPhonePage(*page);
        return;
    }
    UpdateFn fn = [this](float t) { return UpdateDefault(t); };
    switch (state) {
    case GameState::LOAD_GAME_STATE:
        MenuFlagOff();
        SetInput(InputState::TWEENING);
        break;
    case GameState::DIALOGUE_INGAME:
        // Asked for directly (a load from the pause menu's calendar), the dialogue takes the screen.
        if (!cafeChange_) pauseOpen_ = chatLogOpen_ = false;
        MenuFlagOff();
        // The day's paper still sliding in holds the input until it is fully shown.
        SetInput(Newspaper().IsSlidingIn() ? InputState::TWEENING : InputState::IN_DIALOGUE);
        break;
    case GameState::BREW_MODE:
        if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonBrewMode(false);
        if (auto* station = Station()) station->SetactiveCanvasBrew(true);
        SetInput(InputState::BREWING);
        if (auto* station = Station()) station->ResetIngredients(true);
        break;
    case GameState::SERVE_OPTIONS_BREW_MODE: {
        SetInput(InputState::VIEWING_GLASS);
        if (!beneath_) SelectIfPad(InputState::VIEWING_GLASS);
        break;
    }
    case GameState::FINISH_BREW_MODE:
        if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonBrewMode(true);
        if (saveLoadInGameManager) {
            saveLoadInGameManager->StopAllRunningBlocks();
            saveLoadInGameManager->isBrewingDrink = false;
        }
        break;
    case GameState::CLOSE_SMART_PHONE:
        phoneReturnRetries_ = 0;
        StartCoroutine(ChangeToPreviousState(Phone().lastActiveState()));
        break;
    case GameState::MENU_IN_GAME:
        EndPendingResume();
        pauseOpen_ = true;
        engine::ui::ClearSelection();
        PauseMenu().SetLastActiveState(CurrentInput());
        lastUpdateFunction = updateFunction;
        SetInput(InputState::MENU_IN_GAME);
        isOpeningMenu = true;
        engine::Time::SetTimeScale(0);
        ChatLog().SetChatLogButtonInteractable(false);
        break;
    case GameState::RESUME_GAME:
        MenuFlagOff();
        resumeRoutine_.Stop();
        resumeRoutine_ = StartCoroutine(WaitThenChangeResumeGameState());
        break;
    case GameState::OPEN_SAVE_LOAD_IN_GAME:
        break;
    case GameState::CLOSE_SAVE_LOAD_IN_GAME:
        SetInput(InputState::MENU_IN_GAME);
        break;
    case GameState::OPEN_CHAT_LOG:
        EndPendingResume();
        chatLogOpen_ = true;
        engine::ui::ClearSelection();
        isOpeningMenu = true;
        lastUpdateFunction = updateFunction;
        ChatLog().SetLastActiveState(CurrentInput());
        SetInput(InputState::CHAT_LOG);
        fn = [this](float t) { return ChatLog().UpdateDefaultChatLog(t); };
        break;
    case GameState::CLOSE_CHAT_LOG:
        chatLogOpen_ = false;
        isOpeningMenu = false;
        phoneReturnRetries_ = 0;
        StartCoroutine(ChangeToPreviousState(ChatLog().lastActiveState()));
        break;
    case GameState::OPTIONS_INGAME:
        SetInput(InputState::OPTION_IN_GAME);
        break;
    case GameState::CLOSE_OPTIONS_INGAME:
        StartCoroutine(WaitEndOfFrameThenInput(InputState::MENU_IN_GAME, false, false));
        break;
    case GameState::LATTEART:
        StartCoroutine(WaitEndOfFrameThenInput(InputState::LATTE_ART, !beneath_, cafeChange_));
        fn = [this](float t) { return LatteArt().UpateFunction(t); };
        break;
    case GameState::QUITGAME:
        // The night is being left: the time goes again for the fade, but the story runs no
        // further command behind it, whatever the running one waits on (a wait, an animation, a
        // line), so nothing it would unlock, play or save lands after the quit's own save.
        if (saveLoadInGameManager) saveLoadInGameManager->HoldStory();
        isOpeningMenu = true;
        engine::Time::SetTimeScale(1);
        StopShuffledMusicPlayer();
        break;
    case GameState::TWINNING:
        SetInput(InputState::TWEENING);
        return;  // the running function stays
    default:  // the endless-mode states
        break;
    }
    if (!beneath_) updateFunction = std::move(fn);  // the screen over the cafe keeps its own
}

engine::Routine QL_GameManager::WaitEndOfFrameThenInput(InputState state, bool clearSelection, bool cafe) {
    if (clearSelection) engine::ui::ClearSelection();
    co_await engine::EndOfFrame{};
    if (gameState == GameState::QUITGAME) co_return;
    if (cafe) SetPlayInput(state);
    else SetInput(state);
}

engine::Routine QL_GameManager::ChangeToPreviousState(InputState state) {
    // Until the end of the frame the cafe may still change beneath (an order coming in): the
    // return goes to where the cafe is then.
    returnTo_ = state;
    ++returnsPending_;
    co_await engine::EndOfFrame{};
    --returnsPending_;
    if (gameState == GameState::QUITGAME) co_return;
    state = returnTo_;
    SetInput(state);
    SelectIfPad(state);
    CheckReturnToPhoneState();
    updateFunction = UpdateFunctionFor(state);
}

QL_GameManager::UpdateFn QL_GameManager::UpdateFunctionFor(InputState state) {
    // Latte art's update must run whenever its screen has the input again, whatever opened over it.
    if (state == InputState::LATTE_ART) return [this](float t) { return LatteArt().UpateFunction(t); };
    return lastUpdateFunction ? lastUpdateFunction : UpdateFn([this](float t) { return UpdateDefault(t); });
}

engine::Routine QL_GameManager::WaitThenChangeResumeGameState() {
    PauseMenu().ShowPauseOverlay(true);
    SetInput(InputState::TWEENING);
    co_await engine::WaitForSecondsRealtime{0.1f};
    EndResume();
}

void QL_GameManager::EndResume() {
    resumeRoutine_.Stop();
    if (gameState == GameState::QUITGAME) return;
    const InputState state = PauseMenu().lastActiveState();
    pauseOpen_ = false;
    PauseMenu().ShowPauseOverlay(false);
    if (auto* input = QL_ControllerInputManager::Instance()) input->ResetInputModule();
    // The resume a quick save's load begins shows no menu, and the phone may be raised during
    // its wait: the phone has the input then, and the cafe's state is the one it returns to.
    if (CafeState(state) && CoveredByScreen()) {
        SetPlayInput(state);
        return;
    }
    SetInput(state);
    updateFunction = UpdateFunctionFor(state);
    SelectIfPad(state);
    phoneReturnRetries_ = 0;
    CheckReturnToPhoneState();
}

void QL_GameManager::CheckReturnToPhoneState() {
    const InputState now = CurrentInput();
    if (std::find(phoneStateList.begin(), phoneStateList.end(), now) == phoneStateList.end()) return;
    if (Phone().IsActive()) {
        Phone().HandleResumeToSmartPhone();
        return;
    }
    // The phone is gone: try its remembered state once, then go back to what the cafe is doing
    // (a loop between two closed states would never end).
    if (phoneReturnRetries_++ < 1) {
        StartCoroutine(ChangeToPreviousState(Phone().lastActiveState()));
        return;
    }
    const bool brewing = saveLoadInGameManager && saveLoadInGameManager->isBrewingDrink;
    SetInput(brewing ? InputState::BREWING : InputState::IN_DIALOGUE);
    SelectIfPad(brewing ? InputState::BREWING : InputState::IN_DIALOGUE);
}

// ---------------------------------------------------------------- music

void QL_GameManager::PlayShuffledMusicPlayer(float waitTime) {
    if (!Phone().MusicPanelIsMusicApp()) return;
    playShuffledMusic.Stop();
    if (saveLoadInGameManager) saveLoadInGameManager->isLoopingBgm = false;
    playShuffledMusic = StartCoroutine(DoShuffledMusic(waitTime));
}

engine::Routine QL_GameManager::DoShuffledMusic(float waitTime) {
    float clipLength = 0;
    if (auto* audio = QL_AudioManager::Instance())
        if (audio->currentBGMAudioClip) clipLength = audio->currentBGMAudioClip->length();
    float wait = waitTime <= 0 ? 2 * clipLength : waitTime - 0.6f;
    // No clip (or a clip of length 0) has nothing to advance from: never arm a 0 s wait, which
    // would skip through the playlist every frame.
    if (wait <= 0) {
        playShuffledMusic.Reset();
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{wait};
    Phone().NextButtonClick();
}

void QL_GameManager::StopShuffledMusicPlayer() {
    if (!playShuffledMusic.Lock()) return;
    playShuffledMusic.Stop();
    playShuffledMusic.Reset();
    if (saveLoadInGameManager) saveLoadInGameManager->isLoopingBgm = true;
}

// ---------------------------------------------------------------- day and story end

void QL_GameManager::SetEndOfDayFlowChart() {
    // A day's end the story reaches while the night is already being left (a quit to the title,
    // another day loaded) does not count: the player left before it, and Continue must bring back
    // the quick save, not the next day.
    if (gameState == GameState::QUITGAME) {
        engine::Log::Info("story: the day's end came after the night was left; the day stays unfinished");
        return;
    }
    ChangeGameState(GameState::QUITGAME);
    const int d = QL_Static::inGameDay + 1;
    if (auto profile = QL_Static::profileData) profile->UnlockhDay(d, true);
    const int count = saveLoadInGameManager ? static_cast<int>(saveLoadInGameManager->flowcharts.size()) : 0;
    if (d < count) {
        QL_Static::inGameDay = d;
        QL_Static::CalculateInGameStoryDate(d, true);
        Newspaper().SetDateForCutscene();
        saveLoadInGameManager->NextDay();
    } else {
        ShowToBeContinued();
    }
    QL_SaveLoadManager::SaveProfileData();
}

void QL_GameManager::ShowEndGame() {
    QL_Static::showEnding = 1;
    ChangeGameState(GameState::QUITGAME);
    Phone().PutAway();
    changeScene({QL_Static::SCENE_ENDING_SCENE, false, true, false, true, 0.6f, 0.3f, 0.5f});
}

void QL_GameManager::ShowToBeContinued() {
    SetInput(InputState::TWEENING);
    // Nothing slides here: the screen waits on its button, which the keys, the pad and the
    // pointer must reach (and the thank-you button after it).
    if (auto* input = QL_ControllerInputManager::Instance(); input && !beneath_) input->LiftUiHold();
    Phone().PutAway();
    toBeContinuedShown = true;
    toBeContinuedTextShown = true;
    ShowStoryPart(ToBeContinuedScreen, true);
    ShowStoryPart(ToBeContinuedText, true);
    Bind(ToBeContinuedButton, [this] { ShowCredits(); });
    Select(ToBeContinuedButton);
    ChangeGameState(GameState::QUITGAME);
}

void QL_GameManager::ShowCredits() {
    ChangeGameState(GameState::QUITGAME);
    // The story is over: the dialogue's phone, chat log and pause menu no longer answer, and
    // nothing is pressed until the thank-you screen shows (its wait lifts the hold).
    SetInput(InputState::TWEENING);
    Phone().PutAway();
    toBeContinuedTextShown = false;
    ShowStoryPart(ToBeContinuedText, false);
    ShowThankYou();
}

void QL_GameManager::ShowThankYou() {
    Bind(thankYouButton, [this] { BackToMainMenu(); });
    Select(thankYouButton);
    dekstopThanksPanelShown = anotherThanksPanelShown = false;
    if (const QL_ExhibitionLink& expo = Exhibition(); expo.IsExhibitionBuild()) {
        if (QL_Static::currentPlatform == QL_Static::Platform::DEKSTOP) {
            dekstopThanksPanelShown = true;
            wishListInteractable = expo.IsDemoBuild();
            Bind(wishListUsButton, [this] { OpenSteamPage(); });
            if (wishListUsButton) wishListUsButton->interactable = wishListInteractable;
        } else {
            anotherThanksPanelShown = true;
        }
    }
    ShowStoryPart(dekstopThanksPanel, dekstopThanksPanelShown);
    ShowStoryPart(anotherThanksPanel, anotherThanksPanelShown);
    StartCoroutine(DoThankYou());
}

engine::Routine QL_GameManager::DoThankYou() {
    co_await engine::WaitForSecondsRealtime{1};
    thankYouShown = true;
    ShowStoryPart(thankYouScreen, true);
    // Selected again now that it shows: the pad's A and Return press it, whatever took the
    // selection during the wait.
    Select(thankYouButton);
    ChangeGameState(GameState::QUITGAME);
    if (auto* input = QL_ControllerInputManager::Instance(); input && CurrentInput() == InputState::TWEENING)
        input->LiftUiHold();
}

void QL_GameManager::BackToMainMenu() {
    if (gameState != GameState::QUITGAME) return;
    QL_Static::fromSplashScreen = false;
    changeScene({QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f, 0.5f});
}

void QL_GameManager::ShownewGamePlusNotifAndBackToMainMenu() {
    ChangeGameState(GameState::QUITGAME);
    StartCoroutine(DoEndingNotice());
}

engine::Routine QL_GameManager::DoEndingNotice() {
    auto profile = QL_Static::profileData;
    endGameNotificationTextShown = !(profile && profile->gameCleared && QL_Static::CheckAllStoryArcGood());
    endGameNotificationShown = true;
    engine::ui::Text* notice =
        endGameNotificationPanel ? endGameNotificationPanel->gameObject()->GetComponentInChildren<engine::ui::Text>(true)
                                 : nullptr;
    if (notice) notice->gameObject()->SetActive(endGameNotificationTextShown);
    if (endGameNotificationPanel) endGameNotificationPanel->gameObject()->SetActive(true);
    for (float t = 0; t < 1.2f; t += engine::Time::unscaledDeltaTime()) {
        endGameNotificationAlpha = t / 1.2f;
        if (endGameNotificationPanel) endGameNotificationPanel->alpha = endGameNotificationAlpha;
        co_await engine::NextFrame{};
    }
    endGameNotificationAlpha = 1;
    if (endGameNotificationPanel) endGameNotificationPanel->alpha = 1;
    co_await engine::WaitForSecondsRealtime{0.3f};
    if ((profile = QL_Static::profileData)) {
        profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::FINISH_ALL_DAY, ""), 1);
        profile = QL_Static::profileData;
        profile->gameCleared = true;
        // Only a quick save that exists is marked; none is made up for it.
        if (profile->quickSaveData) profile->quickSaveData->gameCleared = true;
        QL_SaveLoadManager::SaveProfileData();
    }
    co_await engine::WaitForSeconds{2.7f};
    changeScene({QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f, 0.5f});
}

// ---------------------------------------------------------------- the brewing station's link

void QL_GameManager::RequestDrink2(engine::narrative::Flowchart* targetFlowchart,
                                   const std::vector<QL_DrinkBranchingRule>& ruleList,
                                   const std::string& affectedCharacterKey, const std::string& brewID) {
    if (dialogueManager) dialogueManager->RequestDrink2(targetFlowchart, ruleList, affectedCharacterKey, brewID);
}

void QL_GameManager::SetActualTierList(const std::vector<int>& list) {
    if (dialogueManager) dialogueManager->SetActualTierList(list);
}

void QL_GameManager::CheckDrink(const std::vector<Ingredients>& arrIngredient, bool latteart) {
    if (dialogueManager) dialogueManager->CheckDrink(arrIngredient, latteart);
}

void QL_GameManager::SaveBrewedDrink(const std::vector<Ingredients>& arrIngredient, bool latteArtMade,
                                     const std::string& drinkName) {
    if (dialogueManager) dialogueManager->SaveBrewedDrink(arrIngredient, latteArtMade, drinkName);
}

void QL_GameManager::CloseSmartPhoneBrewMode(bool changeState) {
    // The glass view takes the phone down, also from under the chat log or the pause menu: they
    // keep the input, and return to the cafe beneath instead of to the phone that went.
    const bool over = pauseOpen_ || chatLogOpen_;
    const InputState now = CurrentInput();
    Phone().CloseSmartPhoneBrewMode(changeState);
    if (!over) return;
    SetInput(now);
    auto phoneState = [](InputState s) {
        return static_cast<int>(s) >= static_cast<int>(InputState::PHONE_HOME) &&
               static_cast<int>(s) <= static_cast<int>(InputState::PHONE_NEWSPAPER_DETAIL);
    };
    const InputState cafe = Phone().lastActiveState();
    if (chatLogOpen_ && phoneState(ChatLog().lastActiveState())) ChatLog().SetLastActiveState(cafe);
    if (pauseOpen_ && phoneState(PauseMenu().lastActiveState())) PauseMenu().SetLastActiveState(cafe);
}

void QL_GameManager::EndDrinkMix() {
    SetPlayInput(InputState::TWEENING);
    if (auto* station = Station()) station->ToggleBrewCanvas(false, false, "", nullptr);
}

void QL_GameManager::MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete) {
    if (isBrewMode) {
        Camera().MoveCameraBrewMode(true, position, std::move(onComplete));
        return;
    }
    // Back from brewing: the outcome block runs once the camera is back, and never in the frame
    // of the serve itself (the serve stops the day's blocks right after judging).
    engine::Ref<QL_GameManager> self(this);
    Camera().MoveCameraBrewMode(false, position, [self, onComplete] {
        if (onComplete) onComplete();
        if (auto* gm = self.get()) gm->StartCoroutine(gm->DoReturnFromBrewing());
    });
}

engine::Routine QL_GameManager::DoReturnFromBrewing() {
    co_await engine::NextFrame{};
    if (dialogueManager) dialogueManager->ExecuteNextBlock();
}
