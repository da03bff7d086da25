#pragma once
// The pause menu and in-game options of the two play scenes. It chooses the pause panel for the
// scene and build, pauses and resumes through the scene's controller, moves the pad cursor,
// slides the options overlay in and out on unscaled time, applies the dialogue settings to the
// running dialogue, saves (with a plain or an overwrite question), opens the calendar to load
// and quits to the title. It is the pause-menu link of its scene's controller (story or endless).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/core/registry/GameState.h"
#include "game/cafe/links/QL_EndlessModeLinks.h"

class QL_DialogueSettingsLink;

class QL_OptionsUIManager : public QL_OptionMainMenuManager, public QL_EndlessPauseMenuLink {
public:
    static constexpr float OPEN_OPTION_POSITION = 420.0f;
    static constexpr float OPEN_OPTIONENDLESS_POSITION = 220.0f;
    static constexpr float CLOSE_OPTION_POSITION = 0.0f;
    static constexpr float CLOSE_SAVEUI_POSITION = -678.0f;
    static constexpr float CLOSE_LOADUI_POSITION = -744.0f;
    static constexpr float TWEEN_DURATION_OPTION = 0.9f;
    static constexpr float TWEEN_DURATION_SAVE_LOAD = 0.9f;
    static constexpr float FADE_DURATION = 0.3f;
    // How long a save notice stays, in real seconds.
    static constexpr float SAVE_NOTICE_DURATION = 2.0f;
    static constexpr const char* SAVE_NOTHING_TERM = "popUpUI/saveGameNothingToSave";
    // Shown once the quick save's file is on the disk, or when it could not be written.
    static constexpr const char* SAVE_DONE_TERM = "popUpUI/saveGameSaved";
    static constexpr const char* SAVE_FAILED_TERM = "popUpUI/saveGameNotSaved";

    QL_DialogueSettingsLink* dialogueManager = nullptr;  // the running dialogue's, from the scene
    engine::GameObject* gamePausedCanvasPanel = nullptr;
    engine::GameObject* gamePausedPanel = nullptr;
    engine::GameObject* optionsCanvasPanel = nullptr;
    engine::GameObject* pauseOverlayPanel = nullptr;
    engine::GameObject* saveDataUICanvasPanel = nullptr;
    engine::GameObject* overlayPanel = nullptr;
    engine::ui::CanvasGroup* saveLoadUICanvasGroup = nullptr;
    engine::ui::CanvasGroup* optionsUICanvasGroup = nullptr;
    QL_InGamePausePanel* inGamePausePanelNormal = nullptr;
    QL_InGamePausePanel* inGamePausePanelExpo = nullptr;
    QL_InGamePausePanel* inGamePausePanelDemo = nullptr;
    engine::ui::Button* pauseGameButton = nullptr;
    engine::ui::Button* resumeGameButton = nullptr;
    engine::ui::Button* saveGameButton = nullptr;
    engine::ui::Button* loadGameButton = nullptr;
    engine::ui::Button* optionsMenuButton = nullptr;
    engine::ui::Button* quitGameButton = nullptr;
    engine::ui::Button* closeOptionsMenuButton = nullptr;
    engine::ui::Text* closeSaveLoadButton = nullptr;
    std::vector<QL_OptionButtonContent*> pauseButtonList;
    std::vector<QL_OptionButtonContent*> optionButtonList;
    engine::ui::RectTransform* optionsPanelRect = nullptr;
    engine::ui::RectTransform* saveDataUIPanelRect = nullptr;
    std::shared_ptr<engine::Sprite> spriteNoCharacterIconSave;
    bool normalBuildActivable = false;
    int cursorIdx = 0;
    int cursorMenuIdx = 0;
    QL_OptionsButtonPanel* optionButtonPanel = nullptr;
    std::vector<std::function<void()>> onAutoDialogueChange, onSkipDialogueChange;
    // The notice shown when a save finds nothing running to save (optional).
    engine::GameObject* saveNoticeObject = nullptr;
    engine::ui::Text* saveNoticeText = nullptr;

    QL_OptionsUIManager() = default;
    // The play scene's pause menu (one per scene); none outside the play scenes.
    static QL_OptionsUIManager* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The game is quitting to the title: nothing but the scene change leaves that.
    static bool Quitting();
    void PauseGame() override;
    // The click of `pauseGameButton`.
    void PauseGameButtonOnClick();
    void ResumeGame() override;
    void OpenOptions();
    void CloseOptions();
    void SaveGameButtonOnclick();
    void LoadGameButtonOnclick();
    void MainMenuButtonOnClick();
    void QuitGameButtonClick() override;
    void ButtonUp() { MoveCursor(-1); }
    void ButtonDown() { MoveCursor(1); }
    void InvokeButton();
    void ResetPauseCursor();
    void ResetOptionCursor();
    void ClearArrows();
    void SetLastButtonHover();
    void CloseSaveLoadMenu(bool isSave);
    void ActivateNormalBuildPause() override;
    void ActivateDemoBuildPause() override;
    void AddOnAutoDialogueChange(std::function<void()> listener) override { onAutoDialogueChange.push_back(std::move(listener)); }
    void AddOnSkipDialogueChange(std::function<void()> listener) override {
        onSkipDialogueChange.push_back(std::move(listener));
    }
    void ChangeAutoDialogue() override;
    void ChangeSkipTextDialogue() override;
    void ChangeTextSpeed(bool faster) override;
    void CursorMenuIdxManager(int idx) { cursorMenuIdx = idx < 0 ? 0 : idx; }
    void ChangeGameState(GameState state);
    void InitListOptions() {
        if (optionButtonPanel) optionButtonList = optionButtonPanel->buttonList;
    }
    void ShowPauseOverlay(bool on) override;

    // The pause panel in use (for the scene, the build and the story's save switch).
    QL_InGamePausePanel* PanelInUse() const { return panelInUse_; }
    // The row the input layer's left, right and accept act on while the overlay is open.
    QL_OptionButtonContent* FocusedOptionRow() const;
    // Shows the translation of the term on the save notice for a while (the calendar's save mode
    // tells the player here too).
    void ShowSaveNotice(const char* term);

private:
    void ChoosePausePanel();
    void UsePanel(QL_InGamePausePanel* panel);
    void BindPauseButtons();
    void MoveCursor(int step);
    void StartCloseDelay();
    void TakeQuickSave();
    bool InEndless() const;
    void InstallAsLink();
    engine::Routine DoHoverAfterFrame();
    engine::Routine DoCloseDelay();
    engine::Routine DoOpenOptions();
    engine::Routine DoCloseOptions();
    engine::Routine DoCloseSaveLoad(bool isSave);
    engine::Routine DoSaveNotice();
    QL_InGamePausePanel* panelInUse_ = nullptr;
    engine::RoutineHandle closeDelay_, saveNotice_;
    static inline engine::Ref<QL_OptionsUIManager> instance_;
};
