#pragma once
// The story scene's controller: it starts the scene's managers one a frame, owns the game-state
// machine (input state, time scale, menu flag and per-frame function of each state), runs the
// music player's auto-advance and carries out the end of a day, the end of the story and the
// after-credits notice. While it exists it is the brewing station's link and the music command's.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/core/audio/QL_AudioCommand.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_BaseUpdateManager.h"
#include "game/core/registry/GameState.h"
#include "game/story/links/QL_AmbienceLink.h"
#include "game/story/links/QL_CameraLink.h"
#include "game/story/links/QL_ChatLogLink.h"
#include "game/story/links/QL_ExhibitionLink.h"
#include "game/story/links/QL_LatteArtLink.h"
#include "game/story/links/QL_NewspaperLink.h"
#include "game/story/links/QL_PauseMenuLink.h"
#include "game/story/links/QL_PhoneLink.h"
#include "game/story/links/QL_StageLink.h"
#include "game/story/links/QL_StationLink.h"

namespace engine::narrative {
class Character;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
}
class QL_CanvasUIManager;
class QL_DialogueManager;
class QL_DrinkManager;
class QL_OptionsUIManager;
class QL_SaveLoadInGameManager;
class QL_SaveMenuManager;

// The neighbours the controller talks to. Each defaults to a stand-in that acts at once; the
// scene (or a test) installs the real screens as they exist.
struct QL_StoryLinks {
    QL_CameraLink* camera = nullptr;
    QL_ChatLogLink* chatLog = nullptr;
    QL_PhoneLink* phone = nullptr;
    QL_NewspaperLink* newspaper = nullptr;
    QL_PauseMenuLink* pauseMenu = nullptr;
    QL_LatteArtLink* latteArt = nullptr;
    QL_StageLink* stage = nullptr;
    QL_AmbienceLink* ambience = nullptr;
    QL_StationLink* station = nullptr;
    QL_ExhibitionLink* exhibition = nullptr;
};

// A scene change as the controller asks for it (the synchronous change of the scene changer).
struct QL_StorySceneChange {
    std::string scene;
    bool usingInputToLoad = false, showProgressLoading = false, showInformationLoading = false, stopAllAudio = false;
    float fadeIn = 0.6f, fadeOut = 0.3f, wait = 0.5f;
};

class QL_GameManager : public QL_BaseUpdateManager<QL_GameManager>,
                       public QL_BrewingStationLink,
                       public QL_StoryMusicLink {
public:
    using InputState = QL_ControllerInputManager::State;
    using UpdateFn = std::function<bool(float)>;
    static constexpr const char* STORE_PAGE_URL = "https://nightcafe.invalid/store";

    QL_DialogueManager* dialogueManager = nullptr;
    QL_DrinkManager* drinkManager = nullptr;
    QL_SaveLoadInGameManager* saveLoadInGameManager = nullptr;
    QL_CanvasUIManager* canvasUIManager = nullptr;
    QL_SaveMenuManager* saveMenuManager = nullptr;     // the in-game calendar
    QL_OptionsUIManager* optionsUIManager = nullptr;   // the pause menu (also links.pauseMenu)
    QL_StoryLinks links;
    bool isOpeningMenu = false;
    std::vector<InputState> phoneStateList;
    GameState gameState = GameState::LOAD_GAME_STATE;
    UpdateFn lastUpdateFunction;
    engine::RoutineHandle playShuffledMusic;
    // The scene's end and cover screens (set by the scene; each may be missing). The flags below
    // say what is shown; the objects follow them.
    engine::GameObject* ToBeContinuedScreen = nullptr;
    engine::GameObject* ToBeContinuedText = nullptr;
    engine::ui::Button* ToBeContinuedButton = nullptr;
    engine::GameObject* thankYouScreen = nullptr;
    engine::ui::Button* thankYouButton = nullptr;
    engine::ui::Button* wishListUsButton = nullptr;
    engine::GameObject* dekstopThanksPanel = nullptr;
    engine::GameObject* anotherThanksPanel = nullptr;
    engine::ui::CanvasGroup* endGameNotificationPanel = nullptr;  // its child text is the notice
    engine::ui::Image* blackScreenImage = nullptr;
    bool blackScreenShown = false;
    float blackScreenAlpha = 1;
    bool toBeContinuedShown = false, toBeContinuedTextShown = false, thankYouShown = false;
    bool endGameNotificationShown = false, endGameNotificationTextShown = false;
    float endGameNotificationAlpha = 0;
    bool dekstopThanksPanelShown = false, anotherThanksPanelShown = false, wishListInteractable = false;
    bool startUpDone = false;
    // The story characters whose shown names follow the language at start.
    std::vector<engine::narrative::Character*> characterSpineDatas;
    std::vector<std::string> openedLinks;  // store pages asked for (a headless build opens none)

    // Every scene change the controller asks for; the default hands it to the scene changer.
    static std::function<void(const QL_StorySceneChange&)> changeScene;

    QL_GameManager() { singeltonDestroyOnLoad = true; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeGameState(GameState state) override;
    // A change the cafe makes itself (the day's flow, the dialogue, the brewing station, latte
    // art). While a screen lies over the cafe (the phone, the chat log, the pause menu) that
    // screen keeps the input and its update, and the cafe's new input state becomes the one it
    // returns to: an order that comes in under the phone is there when the phone goes down.
    void ChangePlayState(GameState state);
    void SetPlayInput(InputState s);
    // The pause menu is up (from its opening until its resume has given the input back).
    bool PauseMenuOpen() const { return pauseOpen_; }
    bool ChatLogOpen() const { return chatLogOpen_; }
    GameState GetGameState() const { return gameState; }
    bool UpdateDefault(float) { return true; }
    void SetEndOfDayFlowChart();
    void ShowEndGame();
    void ShownewGamePlusNotifAndBackToMainMenu();
    void ShowToBeContinued();
    void ShowCredits();
    void ShowThankYou();
    void BackToMainMenu();
    void OpenSteamPage() { openedLinks.push_back(STORE_PAGE_URL); }
    void PlayShuffledMusicPlayer(float waitTime) override;
    void StopShuffledMusicPlayer() override;
    void SetMusicAppMaintenance(bool maintenance) override { Phone().SetMusicAppMaintenance(maintenance); }
    void CheckReturnToPhoneState();
    void InitPhoneStateList();
    void InitLocalization();

    // The links in force (stand-ins where none is installed).
    QL_CameraLink& Camera() const { return links.camera ? *links.camera : defaults_.camera; }
    QL_ChatLogLink& ChatLog() const { return links.chatLog ? *links.chatLog : defaults_.chatLog; }
    QL_PhoneLink& Phone() const { return links.phone ? *links.phone : defaults_.phone; }
    QL_NewspaperLink& Newspaper() const { return links.newspaper ? *links.newspaper : defaults_.newspaper; }
    QL_PauseMenuLink& PauseMenu() const { return links.pauseMenu ? *links.pauseMenu : defaults_.pauseMenu; }
    QL_LatteArtLink& LatteArt() const { return links.latteArt ? *links.latteArt : defaults_.latteArt; }
    QL_StageLink& Stage() const { return links.stage ? *links.stage : defaults_.stage; }
    QL_AmbienceLink& Ambience() const { return links.ambience ? *links.ambience : defaults_.ambience; }
    QL_ExhibitionLink& Exhibition() const { return links.exhibition ? *links.exhibition : defaults_.exhibition; }
    // The brewing station, none while the scene has no station.
    QL_StationLink* Station() const { return links.station && links.station->Exists() ? links.station : nullptr; }

    // ---- the brewing station's link
    bool HasGameManager() const override { return true; }
    void RequestDrink2(engine::narrative::Flowchart* targetFlowchart, const std::vector<QL_DrinkBranchingRule>& ruleList,
                       const std::string& affectedCharacterKey, const std::string& brewID) override;
    void SetActualTierList(const std::vector<int>& list) override;
    void CheckDrink(const std::vector<Ingredients>& arrIngredient, bool latteart) override;
    void SaveBrewedDrink(const std::vector<Ingredients>& arrIngredient, bool latteArtMade,
                         const std::string& drinkName) override;
    void EndDrinkMix() override;
    void ChangeStationState(GameState state) override { ChangePlayState(state); }
    void SetStationInput(InputState s) override { SetPlayInput(s); }
    InputState lastActiveState() const override { return Phone().lastActiveState(); }
    void CloseSmartPhoneBrewMode(bool changeState) override;
    void RefreshSmartPhoneNotification() override { Phone().RefreshSmartPhoneNotification(); }
    void MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete) override;
    const std::vector<QL_ChatLogEntry>& chatLogList() const override { return ChatLog().chatLogList(); }
    std::string GetStoryText(const QL_ChatLogEntry& e) const override { return ChatLog().GetStoryText(e); }
    void ActivateLatteArt() override { LatteArt().ActivateLatteArt(); }
    void ChangeColorLatteArt(float r, float g, float b, float a) override { LatteArt().ChangeColorLatteArt({r, g, b, a}); }
    QL_DrinkManager* StationDrinkManager() const override { return drinkManager; }
    QL_CutInAnimationUI* cutInAnimationUI() const override { return Ambience().cutInAnimationUI(); }

private:
    struct Defaults {
        QL_CameraLink camera;
        QL_ChatLogLink chatLog;
        QL_PhoneLink phone;
        QL_NewspaperLink newspaper;
        QL_PauseMenuLink pauseMenu;
        QL_LatteArtLink latteArt;
        QL_StageLink stage;
        QL_AmbienceLink ambience;
        QL_ExhibitionLink exhibition;
    };
    mutable Defaults defaults_;
    void MenuFlagOff();
    void SetInput(InputState s);
    InputState CurrentInput() const;
    // The pad's focus for the station's state that has the input again.
    void SelectIfPad(InputState s);
    engine::Routine DoGameInit();
    engine::Routine ChangeToPreviousState(InputState state);
    UpdateFn UpdateFunctionFor(InputState state);
    engine::Routine WaitThenChangeResumeGameState();
    void EndResume();  // the resume's input, overlay and flags, now
    void ShowPhonePage(InputState page);
    // A pause menu's resume that waits (also the one a quick save's load begins): a menu or the
    // chat log opening meanwhile ends it first, or it would hand its input over theirs.
    engine::RoutineHandle resumeRoutine_;
    void EndPendingResume() {
        if (resumeRoutine_) EndResume();
    }
    engine::Routine WaitEndOfFrameThenInput(InputState state, bool clearSelection, bool cafe);
    // A screen over the cafe has the input, or is handing it back at the end of this frame.
    bool CoveredByScreen() const;
    // The screens over the cafe that return to a state of the cafe return to `s` now.
    void KeepBeneath(InputState s);
    engine::Routine DoShuffledMusic(float waitTime);
    engine::Routine DoThankYou();
    void KeepEndScreenSelected();
    engine::Routine DoEndingNotice();
    engine::Routine DoReturnFromBrewing();
    // Shows the cover at `alpha` (hidden when `shown` is false).
    void ApplyBlackScreen();
    int phoneReturnRetries_ = 0;
    bool init_started_ = false;
    bool cafeChange_ = false;  // a change of the cafe's own is being applied
    bool beneath_ = false;     // ... beneath a screen that keeps the input
    bool pauseOpen_ = false;
    bool chatLogOpen_ = false;
    int returnsPending_ = 0;   // return routines waiting for the end of the frame
    InputState returnTo_ = InputState::IN_DIALOGUE;
};

// The end-of-day, end-of-story and after-credits commands hand the flowchart to the controller.
