/*
 * Runs the pause menu and its options overlay in the story and endless scenes. Scene buttons and
 * the input rows at the end of the file lead to the same methods, which switch panels and pass a
 * GameState to the scene link. The controller's input state decides which list the cursor moves
 * in, and opening or closing a panel sets it to TWEENING until the animation is over. Dialogue
 * options act on the running dialogue manager first and are then copied to the settings record,
 * which is written to disk as the options close.
 */
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "engine/ui/UIInputProcessor.h"
#include "engine/platform/Unicode.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/links/QL_PlaySceneLink.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"

using State = QL_ControllerInputManager::State;
using CB = QL_PopUpManager::ConfirmationButton;
namespace tw = engine::tween;

namespace {
void SetInput(State s) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}
State CurrentInput() {
    auto* input = QL_ControllerInputManager::Instance();
    // Without an input manager the answer is TWEENING, a state in which MoveCursor and
    // InvokeButton do nothing.
    return input ? input->currentState : State::TWEENING;
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
std::string Term(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : key;
}
void Raise(const std::vector<std::function<void()>>& listeners) {
    for (const auto& f : listeners)
        if (f) f();
}
}  // namespace

bool QL_OptionsUIManager::InEndless() const { return QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE; }

void QL_OptionsUIManager::Awake() {
    instance_ = this;
    InstallAsLink();
}

// Again at the start: the scene's controller may wake after this menu. A pause link already in
// place (set with the scene, or a test's stand-in) stays.
void QL_OptionsUIManager::InstallAsLink() {
    for (QL_PlaySceneLink* scene : {QL_PlaySceneLink::story, QL_PlaySceneLink::endless})
        if (scene) scene->InstallPauseMenu(this);
}

void QL_OptionsUIManager::OnDestroy() {
    for (QL_PlaySceneLink* scene : {QL_PlaySceneLink::story, QL_PlaySceneLink::endless})
        if (scene) scene->ForgetPauseMenu(this);
    // Clears the pointer only while it still names this menu; if another menu has woken in the
    // meantime, that one stays reachable.
    if (instance_.get() == this) instance_ = nullptr;
}

void QL_OptionsUIManager::Start() {
    InstallAsLink();
    // In a play scene this prepares the volume rows and returns before the dialogue rows. Those
    // are bound further down, once dialogueManager is known.
    PrepareOptions();
    auto settings = QL_Static::userSettingsData;
    if (auto* story = QL_PlaySceneLink::story) {
        dialogueManager = story->DialogueSettings();
        if (dialogueManager && settings) {
            // The stored choices go into the manager first, and the rows then show what the
            // manager reports back, so the text matches the setting in force.
            dialogueManager->SetAutoDialog(settings->autoDialogue);
            dialogueManager->SetSkipAllText(settings->skipAllText);
            dialogueManager->SetSpeed(settings->dialogueSpeed);
            SetAutoDialogueValueTerm(dialogueManager->AutoDialog());
            SetSkipDialogueValueTerm(dialogueManager->SkipAllText());
            SetTextSpeedValueTerm(dialogueManager->Speed());
        }
    }
    // Pointer hover over a row moves this menu's cursor there, in either play scene: the row the
    // pointer rests on as the options open is the one marked, not it and the first row both.
    QL_UIMenuContent::SetMenuCursorHandler(this, [this](int idx) {
        CursorMenuIdxManager(idx);
        ClearArrows();
    });
    // Without a dialogue manager (the endless scene) the rows change the settings record only.
    BindDialogueRows();
    // Has to come before ClearArrows, since choosing a panel fills pauseButtonList, and the arrows
    // of entries not yet in the list would not be cleared.
    ChoosePausePanel();
    Show(pauseOverlayPanel, false);
    Show(overlayPanel, false);
    ClearArrows();
}

// ---------------------------------------------------------------- panels

void QL_OptionsUIManager::ChoosePausePanel() {
    InitListOptions();
    // The order decides: the endless scene takes the demo panel whatever the build is, an
    // exhibition build is asked next, and the save feature counts only when neither applies.
    if (InEndless()) {
        UsePanel(inGamePausePanelDemo);
    } else if (auto* expo = QL_ExpoBuildManager::Instance()) {
        UsePanel(expo->buildModeType == QL_ExpoBuildManager::BuildMode::Demo ? inGamePausePanelDemo
                                                                                  : inGamePausePanelExpo);
    } else if (QL_Static::activeSaveLoadFeature) {
        // ActivateNormalBuildPause does nothing unless this is set, so a later call cannot bring
        // up the normal panel where another branch was taken.
        normalBuildActivable = true;
        // Falling back to the expo panel also selects the short button order in InvokeButton,
        // because that compares panelInUse_ with the normal panel.
        UsePanel(inGamePausePanelNormal ? inGamePausePanelNormal : inGamePausePanelExpo);
    } else {
        UsePanel(inGamePausePanelDemo);
    }
}

void QL_OptionsUIManager::UsePanel(QL_InGamePausePanel* panel) {
    // A missing panel is logged and the one in use before, with its buttons and list, stays in
    // place.
    if (!panel) {
        engine::Log::Error("pause menu: the scene sets no pause panel for this build");
        return;
    }
    panelInUse_ = panel;
    gamePausedCanvasPanel = panel->gameObject();
    gamePausedPanel = panel->gamePausedPanel;
    // The list is copied, so entries added to the panel afterwards are not seen until UsePanel
    // runs again.
    pauseButtonList = panel->buttonList;
    resumeGameButton = panel->resumeGameButton;
    saveGameButton = panel->saveGameButton;
    loadGameButton = panel->loadGameButton;
    optionsMenuButton = panel->optionsMenuButton;
    quitGameButton = panel->quitGameButton;
    BindPauseButtons();
}

void QL_OptionsUIManager::BindPauseButtons() {
    auto bind = [](engine::ui::Button* b, std::function<void()> f) {
        if (!b) return;
        // UsePanel can run several times, while the pause and close buttons are shared by all
        // panels. Without the removal, one click would then run its action once for each binding.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(f));
    };
    bind(pauseGameButton, [this] { PauseGameButtonOnClick(); });
    bind(resumeGameButton, [this] { ResumeGame(); });
    bind(saveGameButton, [this] { SaveGameButtonOnclick(); });
    bind(loadGameButton, [this] { LoadGameButtonOnclick(); });
    bind(quitGameButton, [this] { MainMenuButtonOnClick(); });
    bind(optionsMenuButton, [this] {
        // Opening by click leaves the pointer on an entry, so the hover look is taken off here
        // before the panel goes away.
        for (auto* e : pauseButtonList)
            if (e) e->EventExitMouse();
        OpenOptions();
    });
    bind(closeOptionsMenuButton, [this] { CloseOptions(); });
}

void QL_OptionsUIManager::ActivateNormalBuildPause() {
    if (inGamePausePanelNormal && normalBuildActivable) UsePanel(inGamePausePanelNormal);
}

void QL_OptionsUIManager::ActivateDemoBuildPause() { UsePanel(inGamePausePanelDemo); }

void QL_OptionsUIManager::ShowPauseOverlay(bool on) { Show(pauseOverlayPanel, on); }

// ---------------------------------------------------------------- game states

void QL_OptionsUIManager::ChangeGameState(GameState state) {
    // The scene name picks the receiver. In the endless scene the story link is not tried, and
    // without a matching link the change is dropped.
    if (InEndless()) {
        if (auto* endless = QL_PlaySceneLink::endless) endless->ChangeGameState(state);
        return;
    }
    if (auto* story = QL_PlaySceneLink::story) story->ChangeGameState(state);
}

bool QL_OptionsUIManager::Quitting() {
    // The story link answers alone when it exists; the endless link is asked otherwise. With no
    // link at all the game does not count as quitting.
    if (auto* story = QL_PlaySceneLink::story) return story->GetGameState() == GameState::QUITGAME;
    auto* endless = QL_PlaySceneLink::endless;
    return endless && endless->GetGameState() == GameState::QUITGAME;
}

void QL_OptionsUIManager::PauseGame() {
    if (Quitting()) return;  // the scene change is under way: Start and Escape no longer resume
    QL_PlaySceneLink* scene = QL_PlaySceneLink::story ? QL_PlaySceneLink::story : QL_PlaySceneLink::endless;
    // An open pause menu always resumes, whatever the play beneath it did to the in-game buttons
    // (the glass view disables them).
    if (scene && scene->IsOpeningMenu()) {
        QL_PlayButtonClickSound();
        ResumeGame();
        return;
    }
    // Opening is refused while the in-game buttons are disabled. A scene without a canvas manager
    // has no such lock and may pause.
    if (auto* canvas = QL_CanvasUIManager::Instance(); canvas && !canvas->ingameButtonInteractable) return;
    QL_PlayButtonClickSound();
    const GameState state = QL_PlaySceneLink::story ? GameState::MENU_IN_GAME : GameState::ENDLESS_MODE_MENU;
    // Each opening starts at the first entry.
    cursorIdx = 0;
    ChangeGameState(state);
    ClearArrows();
    Show(pauseOverlayPanel, true);
    Show(gamePausedCanvasPanel, true);
    // With a pad the first entry is marked once the frame is over. With the mouse none is marked
    // until the pointer reaches one.
    if (QL_PadActive()) StartCoroutine(DoHoverAfterFrame());
}

// The play screen's button pauses where the keyboard's Escape pauses, and by the same row: in
// dialogue the dialogue's (a comic panel refuses it), at the station the pause menu's. While a
// slide, the counter newspaper or the glass has the input, the pause keys do nothing and neither
// does a click. The phone's Escape pauses too, but the button stands aside while the phone is up.
void QL_OptionsUIManager::PauseGameButtonOnClick() {
    const State s = CurrentInput();
    if (s == State::IN_DIALOGUE || s == State::BREWING) QL_InputRows::RunKeyboard(s, QL_InputRows::Hotkey::Escape);
}

engine::Routine QL_OptionsUIManager::DoHoverAfterFrame() {
    co_await engine::EndOfFrame{};
    // Checked after the wait, because the cursor or the list may have changed before the frame
    // ended.
    if (cursorIdx < 0 || cursorIdx >= static_cast<int>(pauseButtonList.size())) co_return;
    if (auto* e = pauseButtonList[static_cast<size_t>(cursorIdx)]) {
        // Leaving first gives an entry that was already hovered a fresh start, so its arrow and
        // label end in the hover state either way.
        e->EventExitMouse();
        e->EventHoverMouse();
    }
}

void QL_OptionsUIManager::ResumeGame() {
    // Once the title has been asked for, resuming would pull the game out of QUITGAME in the
    // middle of the scene change.
    if (Quitting()) return;
    QL_PlayButtonClickSound();
    for (auto* e : pauseButtonList)
        if (e) e->EventExitMouse();
    cursorIdx = 0;
    ChangeGameState(GameState::RESUME_GAME);
    // All of the menu's canvases are hidden, whichever one was open, so resuming from any of them
    // leaves nothing over the game.
    Show(gamePausedCanvasPanel, false);
    Show(optionsCanvasPanel, false);
    Show(saveDataUICanvasPanel, false);
}

// ---------------------------------------------------------------- cursor

void QL_OptionsUIManager::MoveCursor(int step) {
    const State s = CurrentInput();
    std::vector<QL_OptionButtonContent*>* list = nullptr;
    int* idx = nullptr;
    // Each list has its own index, so the place in the pause menu survives a visit to the options.
    if (s == State::MENU_IN_GAME) {
        list = &pauseButtonList;
        idx = &cursorIdx;
    } else if (s == State::OPTION_IN_GAME) {
        list = &optionButtonList;
        idx = &cursorMenuIdx;
    } else {
        return;  // TWEENING and everything else
    }
    const int n = static_cast<int>(list->size());
    if (n == 0) return;
    // Gives null for an index outside the list as well as for an empty slot, so both are passed
    // without a hover call.
    auto at = [&](int i) { return i >= 0 && i < n ? (*list)[static_cast<size_t>(i)] : nullptr; };
    if (auto* e = at(*idx)) e->EventExitMouse();
    // Wraps at both ends: among 5 entries, a step of +1 from 4 gives 5 and becomes 0, and a step
    // of -1 from 0 becomes 4.
    int next = *idx + step;
    if (next < 0) next = n - 1;
    if (next >= n) next = 0;
    *idx = next;
    if (auto* e = at(*idx)) e->EventHoverMouse();
    *idx = next;  // a row's hover may move the options cursor; the pad's position holds
}

void QL_OptionsUIManager::InvokeButton() {
    // The submit rows are also registered for SAVE_LOAD_IN_GAME, and a press in that state ends
    // here.
    if (CurrentInput() != State::MENU_IN_GAME || Quitting()) return;
    // The press acts once, on the entry the cursor marks: a button the pointer left selected is
    // not pressed too (Options under the quit question opened the options beneath it).
    if (auto* processor = engine::ui::UIInputProcessor::current()) processor->SkipSubmitThisFrame();
    auto click = [](engine::ui::Button* b) {
        if (b) b->onClick.Invoke();
    };
    // The panel decides what an index means: entry 1 is save on the normal panel but options on a
    // short one. The cases must follow the order of the panel's buttonList, or a press would run a
    // different entry from the one marked.
    const bool full = panelInUse_ && panelInUse_ == inGamePausePanelNormal;
    if (full) {
        switch (cursorIdx) {
            case 0: ResumeGame(); break;
            // Goes through the button's own listeners, so a press does the same as a click. A
            // missing button is ignored.
            case 1: click(saveGameButton); break;
            case 2: click(loadGameButton); break;
            case 3: OpenOptions(); break;
            case 4: click(quitGameButton); break;
            default: break;
        }
        return;
    }
    switch (cursorIdx) {
        case 0: ResumeGame(); break;
        case 1: OpenOptions(); break;
        case 2: click(quitGameButton); break;
        default: break;
    }
}

void QL_OptionsUIManager::ClearArrows() {
    for (auto* e : pauseButtonList)
        if (e) e->SetArrowAlpha(0);
    for (auto* e : optionButtonList)
        if (e) e->SetArrowAlpha(0);
}

void QL_OptionsUIManager::ResetPauseCursor() {
    // Clears every arrow first, so exactly the entry under the cursor is marked even if the
    // pointer had lit another.
    ClearArrows();
    if (cursorIdx >= 0 && cursorIdx < static_cast<int>(pauseButtonList.size()) && pauseButtonList[cursorIdx])
        pauseButtonList[static_cast<size_t>(cursorIdx)]->EventHoverMouse();
}

void QL_OptionsUIManager::ResetOptionCursor() {
    ClearArrows();
    if (auto* row = FocusedOptionRow()) row->EventHoverMouse();
}

void QL_OptionsUIManager::SetLastButtonHover() {
    // For the mouse no entry is marked, since the pointer may be resting somewhere else.
    if (!QL_PadActive()) return;
    if (cursorIdx >= 0 && cursorIdx < static_cast<int>(pauseButtonList.size()) && pauseButtonList[cursorIdx])
        pauseButtonList[static_cast<size_t>(cursorIdx)]->EventHoverMouse();
}

QL_OptionButtonContent* QL_OptionsUIManager::FocusedOptionRow() const {
    // Callers get null for an index outside the list and must also expect an empty slot.
    if (cursorMenuIdx < 0 || cursorMenuIdx >= static_cast<int>(optionButtonList.size())) return nullptr;
    return optionButtonList[static_cast<size_t>(cursorMenuIdx)];
}

// ---------------------------------------------------------------- options overlay

void QL_OptionsUIManager::OpenOptions() {
    QL_PlayButtonClickSound();
    cursorMenuIdx = 0;
    // Set before the routine starts, so a second press during the slide finds no row of this menu
    // for its state and cannot open the options twice.
    SetInput(State::TWEENING);
    StartCoroutine(DoOpenOptions());
}

engine::Routine QL_OptionsUIManager::DoOpenOptions() {
    Show(optionsCanvasPanel, true);
    Show(gamePausedPanel, false);
    // The content stays invisible during the slide and fades in after it.
    if (optionsUICanvasGroup) optionsUICanvasGroup->alpha = 0;
    Show(overlayPanel, true);
    const float y = InEndless() ? OPEN_OPTIONENDLESS_POSITION : OPEN_OPTION_POSITION;
    engine::tween::TweenHandle slide;
    // SetUpdate(true) runs the tween on unscaled time. On scaled time a pause that stops the clock
    // would leave the panel halfway.
    if (optionsPanelRect) slide = tw::DOAnchorPosY(optionsPanelRect, y, TWEEN_DURATION_OPTION).SetUpdate(true);
    ClearArrows();
    if (auto* row = FocusedOptionRow()) row->EventHoverMouse();
    // Set again after the hover, which may have moved the options cursor, so the options always
    // open on the first row.
    cursorMenuIdx = 0;
    co_await slide.WaitForCompletion();
    // The pause canvas stays until the slide is over, so the background does not vanish under a
    // moving panel.
    Show(gamePausedCanvasPanel, false);
    if (optionsUICanvasGroup) tw::DOFade(optionsUICanvasGroup, 1, FADE_DURATION).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
    if (optionButtonPanel && optionButtonPanel->optionArrowLine)
        tw::DOFade(optionButtonPanel->optionArrowLine, 1, FADE_DURATION).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
    // Hidden at the start of the slide and switched on again now that its canvas is off. It is
    // thus ready when the canvas is next shown.
    Show(gamePausedPanel, true);
    Show(overlayPanel, false);
    // Comes last: this routine does not lift TWEENING itself, so the scene learns of the open
    // options once everything is in place.
    ChangeGameState(GameState::OPTIONS_INGAME);
}

void QL_OptionsUIManager::CloseOptions() {
    QL_PlayButtonClickSound();
    cursorMenuIdx = 0;
    SetInput(State::TWEENING);
    // The overlay goes up in the same call as the input lock and stays until the closing routine
    // takes it away.
    Show(overlayPanel, true);
    StartCoroutine(DoCloseOptions());
}

// Runs the opening backwards: the rows fade out first, the empty panel then slides away, and the
// pause canvas returns at the end.
engine::Routine QL_OptionsUIManager::DoCloseOptions() {
    if (optionButtonPanel && optionButtonPanel->optionArrowLine)
        tw::DOFade(optionButtonPanel->optionArrowLine, 0, FADE_DURATION).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
    engine::tween::TweenHandle fade;
    if (optionsUICanvasGroup)
        fade = tw::DOFade(optionsUICanvasGroup, 0, FADE_DURATION).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
    co_await fade.WaitForCompletion();
    engine::tween::TweenHandle slide;
    if (optionsPanelRect)
        slide = tw::DOAnchorPosY(optionsPanelRect, CLOSE_OPTION_POSITION, TWEEN_DURATION_OPTION).SetUpdate(true);
    co_await slide.WaitForCompletion();
    Show(optionsCanvasPanel, false);
    Show(gamePausedCanvasPanel, true);
    Show(overlayPanel, false);
    SetLastButtonHover();
    // Row changes so far live in the settings record alone; this writes them together, once for
    // each closing.
    QL_SaveLoadManager::SaveSettingData();
    ChangeGameState(GameState::CLOSE_OPTIONS_INGAME);
}

// ---------------------------------------------------------------- dialogue settings

void QL_OptionsUIManager::ChangeAutoDialogue() {
    if (!dialogueManager) {
        QL_OptionMainMenuManager::ChangeAutoDialogue();
    } else {
        // The manager is the source of truth while a dialogue runs: it is toggled, and the record
        // and the row then copy its answer.
        dialogueManager->SetAutoDialog(!dialogueManager->AutoDialog());
        if (auto s = QL_Static::userSettingsData) s->autoDialogue = dialogueManager->AutoDialog();
        SetAutoDialogueValueTerm(dialogueManager->AutoDialog());
    }
    Raise(onAutoDialogueChange);
    // The row's change is written as the options close, with the rest of the panel. The play
    // screen's own button (and its key) changes it with no panel open, so no close would ever
    // write it: it is written now, as a panel's close writes its changes.
    if (!optionsCanvasPanel || !optionsCanvasPanel->activeInHierarchy()) QL_SaveLoadManager::SaveSettingData();
}

void QL_OptionsUIManager::ChangeSkipTextDialogue() {
    if (!dialogueManager) {
        QL_OptionMainMenuManager::ChangeSkipTextDialogue();
        return;
    }
    dialogueManager->SetSkipAllText(!dialogueManager->SkipAllText());
    if (auto s = QL_Static::userSettingsData) s->skipAllText = dialogueManager->SkipAllText();
    SetSkipDialogueValueTerm(dialogueManager->SkipAllText());
    Raise(onSkipDialogueChange);
}

void QL_OptionsUIManager::ChangeTextSpeed(bool faster) {
    if (!dialogueManager) {
        QL_OptionMainMenuManager::ChangeTextSpeed(faster);
        return;
    }
    // The step starts from the speed the manager is using, not from the stored one, and StepSpeed
    // finds its place in the list anew on each call.
    dialogueManager->SetSpeed(StepSpeed(dialogueManager->Speed(), faster));
    if (auto s = QL_Static::userSettingsData) s->dialogueSpeed = dialogueManager->Speed();
    SetTextSpeedValueTerm(dialogueManager->Speed());
}

// ---------------------------------------------------------------- save, load, quit

void QL_OptionsUIManager::SaveGameButtonOnclick() {
    QL_PlayButtonClickSound();
    auto profile = QL_Static::profileData;
    auto record = profile ? profile->quickSaveData : nullptr;
    auto* popups = QL_PopUpManager::Instance();
    if (!popups) {
        engine::Log::Error("pause menu: no pop-up manager to ask before saving");
        return;
    }
    // Either answer gives the input back to the menu through the close delay; yes also starts the
    // save.
    auto yes = [this] {
        StartCloseDelay();
        TakeQuickSave();
    };
    auto no = [this] { StartCloseDelay(); };
    // Without a valid quick save there is nothing to overwrite, so a plain question is enough.
    // Past this check the record's fields are used for the longer text.
    if (QL_SaveLoadManager::ValidateQuickSaveData(record) != QuickSaveDataStatus::VALID) {
        popups->SetPopUpConfirmation(yes, no, Term("popUpUI/saveGamePopUp"), true, CB::YES);
        return;
    }
    const auto t = QL_Static::ToCivil(QL_Static::ConvertStringToDateTime(record->saveTime.value_or("")));
    std::string date = QL_Static::GetShortDateFormatLocalization();
    // Replaces each occurrence and goes on searching behind the inserted text, so a value that
    // contained its own placeholder could not loop forever. With day 5, "[DAY]" becomes "5" and
    // the search resumes one character later.
    auto put = [&date](const std::string& key, const std::string& value) {
        for (size_t at = date.find(key); at != std::string::npos; at = date.find(key, at + value.size()))
            date.replace(at, key.size(), value);
    };
    put("[YEAR]", std::to_string(t.year));
    put("[MONTH]", std::to_string(t.month));
    put("[DAY]", std::to_string(t.day));
    put("[ORDINAL]", QL_Static::SetOrdinalNumber(t.day));
    const std::string clock =
        QL_Static::FormatClock12(QL_Static::ConvertStringToDateTime(record->saveTime.value_or("")));
    // The stored day counts from zero while the text counts from one: currentDay 0 is shown as day
    // 1.
    const std::string value = "\n" + QL_Static::GetDayNumberFormatLocalization(record->currentDay + 1) + "\n" + date +
                              "\n" + clock;
    std::string text = Term("popUpUI/loadGamePopUp");
    // A translation without the placeholder still shows which save is overwritten.
    if (auto at = text.find("[VALUE]"); at != std::string::npos) text.replace(at, 7, value);
    else text += value;
    // The icons come from the character records, as the calendar's do, so a character who has
    // left the stage since still shows.
    QL_PopUpManager::Sprites icons;
    if (record->characterSaveDataList)
        for (const auto& c : *record->characterSaveDataList) {
            // The name is lower-cased for the lookup. A character without a record or a save icon
            // adds nothing to the list.
            auto data = QL_Static::GetCharacterDataScriptableObject(engine::unicode::ToLower(c.charaName.value_or("")));
            if (data && data->characterSaveIcon) icons.push_back(data->characterSaveIcon);
        }
    // Keeps the list from being empty, so the pop-up has an icon to show even for a save without
    // known characters.
    if (icons.empty()) icons.push_back(spriteNoCharacterIconSave);
    popups->SetPopUpLoad(yes, no, icons, Term("popUpUI/saveGameOverwritePopUp"), text, true, CB::YES);
}

void QL_OptionsUIManager::TakeQuickSave() {
    // The player hears "saved" only once the file is on the disk for good, and hears of a
    // failure as a failure; the menu stays usable meanwhile.
    engine::Ref<QL_OptionsUIManager> self(this);
    // The answer may arrive after the scene is gone, so the callback holds an engine reference and
    // checks it instead of capturing `this`.
    auto told = [self](bool written) {
        if (auto* menu = self.get()) menu->ShowSaveNotice(written ? SAVE_DONE_TERM : SAVE_FAILED_TERM);
    };
    // A result of true means the save was accepted and `told` will report its outcome. With no
    // story link, or a refusal, the player is told at once that there was nothing to save.
    if (auto* story = QL_PlaySceneLink::story; story && story->SaveGameState(told)) return;
    engine::Log::Warning("pause menu: nothing to save now (no story block is running); the quick save is unchanged");
    ShowSaveNotice(SAVE_NOTHING_TERM);
}

void QL_OptionsUIManager::ShowSaveNotice(const char* term) {
    if (!saveNoticeObject) return;
    if (saveNoticeText) saveNoticeText->text = Term(term);
    // Stops the timer of an earlier notice, which would otherwise hide the new one too early. Each
    // notice thus gets its full duration.
    StopCoroutine(saveNotice_);
    saveNotice_ = StartCoroutine(DoSaveNotice());
}

engine::Routine QL_OptionsUIManager::DoSaveNotice() {
    saveNoticeObject->SetActive(true);
    // Counts real time, so the notice also goes away while the game clock is stopped.
    co_await engine::WaitForSecondsRealtime{SAVE_NOTICE_DURATION};
    saveNoticeObject->SetActive(false);
}

void QL_OptionsUIManager::StartCloseDelay() {
    // A second answer restarts the wait, so no more than one delayed input change is pending.
    StopCoroutine(closeDelay_);
    closeDelay_ = StartCoroutine(DoCloseDelay());
}

engine::Routine QL_OptionsUIManager::DoCloseDelay() {
    // Waiting for the end of the frame keeps the press that answered the pop-up from also being
    // read as a press on the menu entry beneath it.
    co_await engine::EndOfFrame{};
    SetInput(State::MENU_IN_GAME);
}

void QL_OptionsUIManager::LoadGameButtonOnclick() {
    QL_PlayButtonClickSound();
    // The calendar belongs to the story link, so in a scene without one the button just logs an
    // error.
    if (QL_SaveMenuManager* calendar = QL_PlaySceneLink::story ? QL_PlaySceneLink::story->Calendar() : nullptr)
        calendar->OnClickSaveLoad(false);
    else engine::Log::Error("pause menu: the scene has no calendar to load from");
}

void QL_OptionsUIManager::MainMenuButtonOnClick() {
    QL_PlayButtonClickSound();
    auto* popups = QL_PopUpManager::Instance();
    if (!popups) {
        engine::Log::Error("pause menu: no pop-up manager to ask before quitting");
        return;
    }
    // Yes leaves for the title; no stays in the menu and hands the input back after the frame.
    popups->SetPopUpConfirmation([this] { QuitGameButtonClick(); }, [this] { StartCloseDelay(); },
                                 Term("popUpUI/confirmationMainMenuPopUp"), true, CB::NO);
}

void QL_OptionsUIManager::QuitGameButtonClick() {
    if (Quitting()) return;  // asked once: a second answer would save and ask for the title again
    // The profile is saved before the state changes and the scene is asked for. From QUITGAME on,
    // Quitting() makes pausing, resuming and menu presses return early.
    QL_SaveLoadManager::SaveProfileData();
    ChangeGameState(GameState::QUITGAME);
    QL_Static::fromSplashScreen = false;
    // The defaults apply apart from the scene name, so this is a plain, not async, change with a
    // fade in of 0.6, a fade out of 0.3 and a wait of 0.5.
    QL_MenuSceneChange change;
    change.scene = QL_Static::SCENE_MAIN_MENU;
    QL_MenuSceneChange::Ask(change);
}

void QL_OptionsUIManager::CloseSaveLoadMenu(bool isSave) {
    // Locks the input before the routine starts, as the options do, so no menu row acts while the
    // panel leaves.
    SetInput(State::TWEENING);
    Show(overlayPanel, true);
    StartCoroutine(DoCloseSaveLoad(isSave));
}

engine::Routine QL_OptionsUIManager::DoCloseSaveLoad(bool isSave) {
    // The panel slides and fades away; it is put back as it was for its next opening.
    const float groupAlpha = saveLoadUICanvasGroup ? saveLoadUICanvasGroup->alpha : 1;
    // Read before the first tween starts; later the values would already be on their way to zero
    // and the restore below would keep the panel faded.
    const float textAlpha = closeSaveLoadButton ? closeSaveLoadButton->color.a : 1;
    const float panelY = saveDataUIPanelRect ? saveDataUIPanelRect->anchoredPosition().y : 0;
    auto linear = [](engine::tween::TweenHandle h) { return h.SetEase(engine::tween::Ease::Linear).SetUpdate(true); };
    if (saveLoadUICanvasGroup) linear(tw::DOFade(saveLoadUICanvasGroup, 0, FADE_DURATION));
    engine::tween::TweenHandle text;
    if (closeSaveLoadButton) text = linear(tw::DOFade(closeSaveLoadButton, 0, FADE_DURATION));
    if (cursorIdx >= 0 && cursorIdx < static_cast<int>(pauseButtonList.size()) && pauseButtonList[cursorIdx])
        pauseButtonList[static_cast<size_t>(cursorIdx)]->EventHoverMouse();
    // Both fades start together and last equally long, so waiting for the text's fade covers the
    // group's too.
    co_await text.WaitForCompletion();
    engine::tween::TweenHandle slide;
    if (saveDataUIPanelRect)
        slide = linear(tw::DOAnchorPosY(saveDataUIPanelRect, isSave ? CLOSE_SAVEUI_POSITION : CLOSE_LOADUI_POSITION,
                                        TWEEN_DURATION_SAVE_LOAD));
    co_await slide.WaitForCompletion();
    Show(saveDataUICanvasPanel, false);
    // Put back only after the canvas is hidden, so the player does not see the panel jump back or
    // flash up.
    if (saveLoadUICanvasGroup) saveLoadUICanvasGroup->alpha = groupAlpha;
    if (closeSaveLoadButton) closeSaveLoadButton->SetAlpha(textAlpha);
    if (saveDataUIPanelRect) saveDataUIPanelRect->SetAnchoredPositionY(panelY);
    Show(gamePausedCanvasPanel, true);
    Show(overlayPanel, false);
    // Closing after a save ends here and does not look at the loading flag below.
    if (isSave) {
        if (auto* story = QL_PlaySceneLink::story) story->ChangeGameState(GameState::CLOSE_SAVE_LOAD_IN_GAME);
        co_return;
    }
    ChangeGameState(GameState::CLOSE_SAVE_LOAD_IN_GAME);
    auto* input = QL_ControllerInputManager::Instance();
    // A load that was chosen in the panel is taken up once: the flag is cleared, and the scene
    // moves on to the dialogue right after the closing state. Without the flag the closing state
    // stands.
    if (input && input->isLoadingGame) {
        input->isLoadingGame = false;
        ChangeGameState(GameState::DIALOGUE_INGAME);
    }
}

// ---------------------------------------------------------------- input rows

namespace {
// The rows are registered for the whole program, not for one scene, so the menu is looked up at
// each press and a scene without one ignores the key.
void WithMenu(void (QL_OptionsUIManager::*op)()) {
    if (auto* m = QL_OptionsUIManager::Instance()) (m->*op)();
}
// The member pointer picks minus, plus or the main button of the row under the cursor. Invoking
// onClick runs the listeners set by Bind, click sound included, so keys and pad match the mouse.
// With onlyInteractable set, a disabled button is left alone.
void ClickRowButton(engine::ui::Button* QL_OptionButtonContent::*which, bool onlyInteractable) {
    auto* m = QL_OptionsUIManager::Instance();
    auto* row = m ? m->FocusedOptionRow() : nullptr;
    engine::ui::Button* b = row ? row->*which : nullptr;
    if (b && (!onlyInteractable || b->IsInteractable())) b->onClick.Invoke();
}

const QL_InputRowsRegistrar kPauseRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    constexpr const char* owner = "pause menu";
    // IN_DIALOGUE's pause is the dialogue's row: it is refused while a comic panel plays.
    QL_InputRows::Pad(owner,
                      {S::BREWING, S::NOTEBOOK, S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED,
                       S::PHONE_SOCMED_ACCOUNT, S::PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING, S::PHONE_NEWSPAPER,
                       S::PHONE_NEWSPAPER_DETAIL, S::MENU_IN_GAME},
                      {P::Pause}, [] { WithMenu(&QL_OptionsUIManager::PauseGame); });
    // The Escape of a page within an app (a friend's profile, the playlist, a newspaper story) is
    // the phone's: it goes back to the app's page beneath.
    QL_InputRows::Keyboard(owner,
                           {S::BREWING, S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED, S::PHONE_MUSIC_NOW_PLAYING,
                            S::PHONE_NEWSPAPER, S::MENU_IN_GAME},
                           {K::Escape}, [] { WithMenu(&QL_OptionsUIManager::PauseGame); });
    // PauseGame serves as the way back too: with the menu open it resumes, so B closes what the
    // pause button opened.
    QL_InputRows::Pad(owner, {S::MENU_IN_GAME}, {P::B}, [] { WithMenu(&QL_OptionsUIManager::PauseGame); });
    QL_InputRows::Pad(owner, {S::OPTION_IN_GAME}, {P::B}, [] { WithMenu(&QL_OptionsUIManager::CloseOptions); });
    QL_InputRows::Keyboard(owner, {S::OPTION_IN_GAME}, {K::Escape}, [] { WithMenu(&QL_OptionsUIManager::CloseOptions); });
    QL_InputRows::Pad(owner, {S::MENU_IN_GAME, S::OPTION_IN_GAME, S::SAVE_LOAD_IN_GAME}, {P::Up, P::UpHold},
                      [] { WithMenu(&QL_OptionsUIManager::ButtonUp); });
    QL_InputRows::Pad(owner, {S::MENU_IN_GAME, S::OPTION_IN_GAME, S::SAVE_LOAD_IN_GAME}, {P::Down, P::DownHold},
                      [] { WithMenu(&QL_OptionsUIManager::ButtonDown); });
    QL_InputRows::Pad(owner, {S::MENU_IN_GAME, S::SAVE_LOAD_IN_GAME}, {P::A},
                      [] { WithMenu(&QL_OptionsUIManager::InvokeButton); });
    QL_InputRows::Keyboard(owner, {S::MENU_IN_GAME, S::SAVE_LOAD_IN_GAME}, {K::Submit},
                           [] { WithMenu(&QL_OptionsUIManager::InvokeButton); });
    // Held left or right steps again, at the pad's repeat delay and rate, as the title's rows do.
    QL_InputRows::Pad(owner, {S::OPTION_IN_GAME}, {P::Left, P::LeftHold},
                      [] { ClickRowButton(&QL_OptionButtonContent::minusButton, true); });
    QL_InputRows::Pad(owner, {S::OPTION_IN_GAME}, {P::Right, P::RightHold},
                      [] { ClickRowButton(&QL_OptionButtonContent::plusButton, true); });
    QL_InputRows::Pad(owner, {S::OPTION_IN_GAME}, {P::A}, [] { ClickRowButton(&QL_OptionButtonContent::buttonComponent, true); });
    QL_InputRows::Keyboard(owner, {S::OPTION_IN_GAME}, {K::Submit},
                           [] { ClickRowButton(&QL_OptionButtonContent::buttonComponent, true); });
    // The menu's cursor is its own: the UI selection, which a click may leave on a row's slider,
    // is no second cursor that the keys or the pad could take to the phone's buttons beneath.
    QL_InputRows::OwnCursor(owner, {S::MENU_IN_GAME, S::OPTION_IN_GAME});
    // A pad plugged in during the pause marks the entry at the kept cursor position, as the
    // pointer's hover is no longer the guide.
    QL_InputRows::PluggedIn(owner, {S::MENU_IN_GAME}, [] { WithMenu(&QL_OptionsUIManager::ResetPauseCursor); });
    QL_InputRows::PluggedIn(owner, {S::OPTION_IN_GAME}, [] { WithMenu(&QL_OptionsUIManager::ResetOptionCursor); });
    // Takes away the arrows but leaves both cursor positions, so plugging the pad in again marks
    // the same entry.
    QL_InputRows::Removed(owner, {S::MENU_IN_GAME, S::OPTION_IN_GAME}, [] { WithMenu(&QL_OptionsUIManager::ClearArrows); });
});
}  // namespace
