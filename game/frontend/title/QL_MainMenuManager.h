#pragma once
// The title screen: the entry lists of the build variant, the cursor, the entries' actions, the
// press-any-button gate, the panels' slides, the cover fades around the other screens and the
// background pans.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_OptionRowsLink.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/title/QL_MainMenuButton.h"

class QL_BlinkingText;
class QL_OptionsButtonPanel;
class QL_OptionButtonContent;
class QL_OptionMainMenuManager;
class QL_ProfileUIManager;
class QL_NameKeys;

class QL_MainMenuCameraRender : public engine::Behaviour {
public:
    engine::Camera* cameraRender = nullptr;
    engine::ui::Image* overlayImage = nullptr;
};

struct QL_MainMenuCameraTween {
    engine::GameObject* origin = nullptr;
    engine::GameObject* goal = nullptr;
    bool horizontalMovement = true;
    float ortographicSize = 5;
    bool flagUsed = false;
    std::string movementDirection;
};

class QL_MainMenuManager : public QL_GenericSingelton<QL_MainMenuManager> {
public:
    static constexpr int MAIN_MENU_IDX = 100;
    static constexpr float OPEN_MENU_POSITION = 510;
    static constexpr float OPEN_EXTRAS_MENU_POSITION = 330;
    static constexpr float DEFAULT_EXTRAS_MENU_POSITION = 95;
    static constexpr float OPEN_OPTION_POSITION = 648;
    static constexpr float OPTION_SIZE = 50;
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float TWEEN_SPEED = 0.2f;

    // Entry lists (7.102).
    std::vector<QL_MainMenuButton*> buttonList;
    QL_MainMenuButtonPanel* mainMenuGamePanel = nullptr;
    QL_MainMenuButtonPanel* mainMenuGamePanelDemo = nullptr;
    QL_MainMenuButtonExpoPanel* mainMenuGamePanelExpo = nullptr;
    engine::ui::RectTransform* buttonsPanelRect = nullptr;
    engine::GameObject* buttonsPanelGroup = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    engine::ui::Button* closeGameButton = nullptr;
    engine::GameObject* inputNameCanvasPanel = nullptr;
    int cursorIdx = 0;
    int cursorMenuIdx = 0;
    int firstArrowidx = 0;
    QL_OptionsButtonPanel* optionButtonPanel = nullptr;
    std::vector<QL_OptionButtonContent*> optionButtonList;
    engine::ui::RectTransform* optionPanelRect = nullptr;
    engine::Vector2 startPositionOptionsPanel{};
    int removedOptionCount = 0;
    QL_ExtrasMenuPanelUI* extrasMenuPanel = nullptr;
    int EXTRAS_IDX = 2;
    int OPTION_IDX = 3;

    // Transitions (7.103).
    engine::GameObject* coverPanel = nullptr;
    engine::GameObject* stopPositionPanel = nullptr;
    engine::GameObject* pressAnyKeyPanel = nullptr;
    QL_OptionMainMenuManager* optionMainMenuManager = nullptr;
    engine::GameObject* optionCanvasPanel = nullptr;
    engine::ui::CanvasGroup* optionsContent = nullptr;
    engine::ui::CanvasGroup* lineOption = nullptr;
    QL_OptionButtonContent* closeOptionButton = nullptr;
    std::vector<QL_MainMenuCameraRender*> mainMenuCameraRenderArray;
    std::vector<QL_MainMenuCameraTween> tweenList;
    std::map<std::string, bool> tweenUsageDict;
    std::vector<std::string> directionCameraMove{"left", "up", "down", "right"};
    int mainMenuRenderCameraLength = 0;
    float defaultButtonPanelPosition = 0;
    bool openOption = false;
    bool openExtras = false;

    // The calendar in load mode, built by the scene; unset, the load entry only fades the cover.
    std::function<void()> openLoadGameScreen;
    // Quits the application (the scene may point it elsewhere in tests).
    std::function<void()> quitApplication;

    // The pad and hotkey rows of the title, profile selection and name entry (registered at
    // program start; registering again restores rows another owner replaced).
    static void RegisterInputRows();
    // The input state every title screen sets and reads (TWEENING without an input manager).
    static void SetInputState(QL_ControllerInputManager::State state);
    static QL_ControllerInputManager::State InputState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- building the menu
    void SetMainMenuButton();
    void SetPlayOrLoadButton();
    void SetContinueButton();
    void ShowCloseGameButton();
    void HideCloseGameButton();
    void InitQuitGamePopUp();

    // ---- cursor
    void ButtonUp();
    void ButtonDown();
    void InvokeButton();
    void MouseOverManager(int menuIdx);
    void ClearArrows();
    void ClearArrows(int menuIdx);
    void SetMainMenuCursor();
    void ResetMainMenuCursor();
    void CursorMenuIdxManager(int idx) { cursorMenuIdx = idx < 0 ? 0 : idx; }
    void ClearOptionArrows();
    void ClearOptionArrow() { ClearOptionArrows(); }
    void InitOptionArrow();
    void ResetOptionArrow();

    // ---- actions
    void PlayGameButton();
    void OpenLoadGame();
    void EndlessGameButton();
    void ContinueGame();
    void PlayGameExpoAction(const std::string& language);
    void DemoPlayGame();
    void LoadMostRecentSave();
    bool CheckMaxReachedDay() const;
    void SetMainMenubuttonPanelUIExpo() { firstArrowidx = 0; }
    void SetMainMenubuttonPanelUIDemo() { firstArrowidx = 0; }
    void DeleteOptionsMenuButton(QL_OptionsButtonPanel* panel, std::vector<int> indexes);
    void DeleteMainMenuButton(QL_MainMenuButtonPanel* panel, std::vector<int> indexes);
    void AdjustMainMenuButton(QL_MainMenuButtonPanel* panel, std::vector<int> indexes) {
        DeleteMainMenuButton(panel, std::move(indexes));
    }

    // ---- transitions
    void Initialize();
    void InitProfileSelect();
    void ShowPressAnyKey();
    // The entry list, the quit button and the welcome badge: hidden (and out of the pointer's
    // way) while the press-any-button gate shows.
    void ShowMenuPastTheGate(bool shown);
    void HidePressAnyKey();
    void OpenSelectProfile(float duration);
    void ShowEnterName(int indexProfile, float duration);
    void OpenOption();
    void OpenExtras();
    void CloseMenu();
    void DisableOtherMainMenu(int except);
    void EnableMainMenu(int only);
    void MoveButtonPanel(float goal, int menuIdx) { StartCoroutine(DoMoveButtonPanel(goal, menuIdx)); }
    void OpenGallery();
    void OpenComic();
    void OpenAchievement();
    void BackToMainMenu();
    void BackToMainMenuToExtrasMenu();
    void InitCameraMainMenuAnimation();
    void ShuffleCameraMove(const std::vector<QL_MainMenuCameraRender*>& cameras, std::vector<std::string> dirs);
    void MoveAndFadeinCamera(QL_MainMenuCameraRender* camera, const std::string& initMovement);
    void FadeOutCamera(QL_MainMenuCameraRender* camera, QL_MainMenuCameraTween* tween);
    void StopAllTweens();
    // A refused scene change brings the menu back instead of leaving a black cover.
    void FadeBackToMenu();

private:
    // The options rows the pad's left, right and A press while this title exists.
    struct OptionRows : QL_OptionRowsLink {
        const QL_MainMenuManager* menu = nullptr;
        int cursorMenuIdx() const override { return menu->cursorMenuIdx; }
        int RowCount() const override { return static_cast<int>(menu->optionButtonList.size()); }
        QL_OptionRowButtons Row(int index) const override;
    };
    OptionRows optionRows_;
    // The background pans and their pauses draw from a sequence of the title's own: they run on
    // the title's clock, and how long a player lingers there must not change what the game deals.
    engine::RandomStream panRandom_{0x7a11u};

    void MainMenuNormalBuild();
    void MainMenuDemoBuild();
    void MainMenuExpoBuild();
    void InitMainMenuOptions();
    void OpenPanel(int menuIdx, float goal);
    void OpenViewer(const std::function<void()>& show, const std::function<void()>& shown = nullptr);
    void HideViewers();
    void StepCursor(int by);
    // Shows the cover and fades it to `alpha`; kills the cover's running fades first.
    engine::tween::TweenHandle FadeCover(float alpha, float duration, bool realTime = false);
    void SetInput(int state);
    engine::Routine DoMoveButtonPanel(float goal, int menuIdx);
    engine::Routine DelayMainMenuCursor();
    engine::Routine DOContinueGame();
    engine::Routine DelayClosePopUp();
    engine::Routine WaitForRandomTime(QL_MainMenuCameraRender* camera);
    bool ChangeOrReturn(bool started);
};
