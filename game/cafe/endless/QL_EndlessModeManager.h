#pragma once
// The endless-mode scene's controller: free brewing and the timed challenge. It runs the scene's
// game-state machine, counts the challenge down late in each frame, raises the request level
// every few correct orders, adds bonus time, plays the barista's closing monologue at time-up and
// shows the result. While it exists it is the brewing station's link and the phone's scene link.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/links/QL_EndlessModeLinks.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_BaseUpdateManager.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/core/registry/GameState.h"

class QL_EndlessModeDrinkManager;
class QL_EndlessModeUIManager;
class QL_EndlessModeDialogManager;

// A scene change as the controller asks for it (the synchronous change of the scene changer).
struct QL_EndlessSceneChange {
    std::string scene;
    bool usingInputToLoad = false, showProgressLoading = false, showInformationLoading = false, stopAllAudio = false;
    float fadeIn = 0.6f, fadeOut = 0.3f, wait = 0.5f;
};

class QL_EndlessModeManager : public QL_BaseUpdateManager<QL_EndlessModeManager>,
                              public QL_BrewingStationLink,
                              public QL_PhoneSceneLink {
public:
    using InputState = QL_ControllerInputManager::State;
    enum class GameMode : int { FREEBREW = 0, CHALLENGEMODE = 1 };
    static constexpr int UNLOCK_CHALLENGE_THRESOLD = 7;
    static constexpr int MAX_LEVEL = 8;  // AllStats, the last request kind

    // ---- editor-set
    QL_EndlessModeDrinkManager* drinkManager = nullptr;
    QL_EndlessModeUIManager* endlessModeUIManager = nullptr;
    QL_EndlessModeDialogManager* endlessModeDialogManager = nullptr;
    engine::Ref<QL_SmartPhoneManager> smartPhoneManager;  // the scene's phone, when it has one
    QL_EndlessModeLinks links;
    int levelUpGap = 6;
    int bonusLevelUptime = 3;
    int endlessModeLevel = 0;
    float defautGameTimer = 90;
    float BASE_BONUS_TIME = 12;

    // ---- run-time
    bool isOpeningMenu = false;
    std::vector<InputState> phoneStateList;
    GameMode gameMode = GameMode::FREEBREW;
    int endlessModeLevelCounter = 0;
    float gameCounterTimer = 0;
    float currentMaxTimer = 0;
    int correctOrder = 0, wrongOrder = 0;
    bool lastChanceServe = false;
    GameState currentState = GameState::LOAD_GAME_STATE;
    GameState previousState = GameState::LOAD_GAME_STATE;
    bool counterActive = false;
    engine::RoutineHandle timeUpCorutine;
    bool timeUpStarted = false;  // the time-up routine ran in this run
    engine::RoutineHandle selectGameModeCorutine, closeSmartPhoneCorutine, closeOptionsGameStateCorutine,
        latteArtGameStateCorutine, WaitThenChangeResumeGameStateCorutine, nextLevelCorutine;

    // Every scene change the controller asks for; the default hands it to the scene changer.
    static std::function<void(const QL_EndlessSceneChange&)> changeScene;

    QL_EndlessModeManager() { singeltonDestroyOnLoad = true; }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ChangeInGameState(GameState gameState) override;
    GameState GetCurrentGameState() const { return currentState; }
    void AddCorrectOrder();
    void AddWrongOrder();
    void CheckLevelUp();
    void AddTime(float seconds);
    void AddLevel(int delta);
    void ChangeLevel(int level);
    void ResetGame();
    void SelectGameMode(GameMode mode);
    void OpenEndRunOptions();
    // Sets the input, or under the end-run question or the pause menu the input their resume
    // brings back; true when it was set.
    bool HandInput(InputState s);
    // A pause menu or the end-run question is over the run, or its answer is being resumed.
    bool MenuOverRun() const {
        return isOpeningMenu || currentState == GameState::ENDLESS_MODE_ENDRUN ||
               currentState == GameState::ENDLESS_MODE_RESUME_END_GAME || currentState == GameState::RESUME_GAME;
    }
    void ConfirmEndRun();
    void ResumeEndRun();
    void ChangeToNextLevel();
    void QuitTomainMenu();
    void CheckReturnToPhoneState();
    bool UpdateDefault(float) { return true; }
    void InitPhoneStateList();

    // The links in force (stand-ins where none is installed).
    QL_EndlessPhoneLink& Phone() const { return links.phone ? *links.phone : defaults_.phone; }
    QL_EndlessPauseMenuLink& PauseMenu() const { return links.pauseMenu ? *links.pauseMenu : defaults_.pauseMenu; }
    QL_EndlessCameraLink& Camera() const { return links.camera ? *links.camera : defaults_.camera; }
    QL_LatteArtLink& LatteArt() const { return links.latteArt ? *links.latteArt : defaults_.latteArt; }
    QL_EndlessAmbienceLink& Ambience() const { return links.ambience ? *links.ambience : defaults_.ambience; }

    // ---- the brewing station's link
    bool HasEndlessModeManager() const override { return true; }
    InputState lastActiveState() const override { return Phone().lastActiveState(); }
    void CloseSmartPhoneBrewMode(bool changeState) override;
    // The station's own input (a serve's slide, the jars back after it) waits under the end-run
    // question, the pause menu or their resume as the rest of the run does: the question keeps the
    // input its answers need, and the answer No brings the station's back.
    void SetStationInput(InputState s) override { HandInput(s); }
    void RefreshSmartPhoneNotification() override { Phone().RefreshSmartPhoneNotification(); }
    void MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete) override {
        Camera().MoveCameraBrewMode(isBrewMode, position, std::move(onComplete));
    }
    void ActivateLatteArt() override { LatteArt().ActivateLatteArt(); }
    void ChangeColorLatteArt(float r, float g, float b, float a) override { LatteArt().ChangeColorLatteArt({r, g, b, a}); }
    QL_DrinkManager* StationDrinkManager() const override;
    QL_CutInAnimationUI* cutInAnimationUI() const override;

    // ---- the phone's scene link (ChangeInGameState above serves both)
    QL_SmartPhoneManager* SmartPhone() override { return smartPhoneManager.get(); }
    void HandleShoulderButton() override;
    void SelectAnyInteractableIngredient() override;
    // The end-run question holds the input as the pause menu does: an app opening under it comes
    // up once its answer No has been resumed (it would take the question's state for its own).
    bool PauseMenuHoldsInput() const override {
        return isOpeningMenu || currentState == GameState::ENDLESS_MODE_ENDRUN || WaitThenChangeResumeGameStateCorutine;
    }

private:
    struct Defaults {
        QL_EndlessPhoneLink phone;
        QL_EndlessPauseMenuLink pauseMenu;
        QL_EndlessCameraLink camera;
        QL_LatteArtLink latteArt;
        QL_EndlessAmbienceLink ambience;
    };
    mutable Defaults defaults_;
    bool started_ = false;
    int phoneReturnRetries_ = 0;
    // The run's clock has run out: the closing monologue or the result owns the screen.
    bool RunClosing() const;
    static bool IsPhoneState(GameState s);
    static bool DeferredUnderQuestion(GameState s);
    static bool IsResumeState(GameState s) {
        return s == GameState::ENDLESS_MODE_RESUME_END_GAME || s == GameState::RESUME_GAME;
    }
    // An input the player plays in (the station's, the phone's, the mode selection's, the
    // monologue's, the result's), not a question's, a menu's or a slide's.
    static bool PlayableInput(InputState s);
    InputState ResumeInput() const;
    void LowerPhoneKeepingInput();
    void InstallLatteArtUpdate();

    void SetInput(InputState s);
    InputState CurrentInput() const;
    bool PadActive() const;
    void StopTimeUp();
    void RefreshTimer();
    engine::Routine DoSelectGameMode(GameMode mode);
    engine::Routine OpenSelectionOnceShown();
    engine::Routine DoTimeUp();
    engine::Routine DoResume();
    void EndResume();  // the resume's input, overlay and state, now
    engine::Routine DoBackToPrevious(InputState state);
    engine::Routine DoBackToMenu();
    engine::Routine DoLatteArtInput();
    engine::Routine DoNextLevel();
};
