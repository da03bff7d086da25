// The title's menu model: variants, labels, the cursor and the entries' actions.
#include "game/frontend/title/QL_MainMenuManager.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {
// Without profile data this reads as false, so a player with no profile gets the same entries as
// one with nothing to continue.
bool ShowContinue() { return QL_Static::profileData && QL_Static::profileData->ShowContinue(); }
// The quick save is validated afresh on each call. The label chosen while the menu is built and
// the route taken when Continue is pressed therefore come from two separate checks.
QuickSaveDataStatus QuickSaveStatus() {
    return QL_SaveLoadManager::ValidateQuickSaveData(QL_Static::profileData ? QL_Static::profileData->QuickSaveData()
                                                                            : nullptr);
}
// Used for the log line in DOContinueGame.
std::string StatusName(QuickSaveDataStatus s) {
    switch (s) {
        case QuickSaveDataStatus::UNCHECKED: return "UNCHECKED";
        case QuickSaveDataStatus::VALID: return "VALID";
        case QuickSaveDataStatus::JUMP_TO_DAY_START: return "JUMP_TO_DAY_START";
        case QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY: return "JUMP_TO_FARTHEST_REACHED_DAY";
        case QuickSaveDataStatus::GAME_CLEARED: return "GAME_CLEARED";
        case QuickSaveDataStatus::NULL_: return "NULL";
    }
    // Reached only by a value outside the listed cases, which is logged as its number. Leaving out
    // a default lets a compiler warn when a new status has no name here.
    return std::to_string(static_cast<int>(s));
}
// Puts the shared game state back to the start of a story. The day is written last, so it ends at
// 0 whatever the two calls before it do.
void FreshGame() {
    QL_Static::ResetDate();
    QL_Static::SaveDataInit();
    QL_Static::inGameDay = 0;
}
}  // namespace

// The cast is unchecked, so the number must be the value of a State.
void QL_MainMenuManager::SetInput(int state) { SetInputState(static_cast<State>(state)); }

// Without an input manager the request is dropped, and InputState() goes on answering TWEENING.
void QL_MainMenuManager::SetInputState(State state) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(state);
}

// TWEENING is the answer that blocks: StepCursor and InvokeButton return on it, and OnMenu lets an
// action through only in MAIN_MENU. A missing manager thus leaves the menu inert.
QL_ControllerInputManager::State QL_MainMenuManager::InputState() {
    auto* input = QL_ControllerInputManager::Instance();
    return input ? input->currentState : State::TWEENING;
}

// ---------------------------------------------------------------- building

void QL_MainMenuManager::InitMainMenuOptions() {
    // The rows must go before the next statement copies the panel's list. A copy taken earlier
    // would still hold the two hidden rows, and the cursor would step onto them.
    if (optionButtonPanel && QL_Static::currentPlatform != QL_Static::Platform::DEKSTOP)
        DeleteOptionsMenuButton(optionButtonPanel, {3, 4});
    if (optionButtonPanel) optionButtonList = optionButtonPanel->buttonList;
}

// Hides all three panels, then lets one build show its own. Each build fills buttonList, so the
// arrows are cleared after it: before it, the call would reach the previous list.
void QL_MainMenuManager::SetMainMenuButton() {
    InitMainMenuOptions();
    // The expo panel has a type of its own, and a braced list in a range-for needs one common
    // type, hence the cast.
    for (auto* p : {mainMenuGamePanel, mainMenuGamePanelDemo, static_cast<QL_MainMenuButtonPanel*>(mainMenuGamePanelExpo)})
        if (p) p->gameObject()->SetActive(false);
    // The exhibition modes outrank the save feature. A manager in any other mode falls through to
    // the check below, which can still pick the normal build.
    if (auto* expo = QL_ExpoBuildManager::Instance()) {
        if (expo->buildModeType == QL_ExpoBuildManager::BuildMode::Demo) {
            MainMenuDemoBuild();
            ClearArrows();
            return;
        }
        if (expo->buildModeType == QL_ExpoBuildManager::BuildMode::Expo) {
            MainMenuExpoBuild();
            ClearArrows();
            return;
        }
    }
    // Without saving there is nothing to load or continue, so the demo's two bound entries serve
    // instead.
    if (QL_Static::activeSaveLoadFeature)
        MainMenuNormalBuild();
    else
        MainMenuDemoBuild();
    ClearArrows();
}

namespace {
// A title entry acts only while the title's menu has the input: one still selected under the
// profile selection, or reached while the screens change, would open its screen over another.
std::function<void()> OnMenu(std::function<void()> action) {
    // The state is read when the entry is pressed, not when it is bound, so one binding stays
    // correct through every later change of screen.
    return [action = std::move(action)] {
        if (QL_MainMenuManager::InputState() == QL_ControllerInputManager::State::MAIN_MENU) action();
    };
}
}  // namespace

// Binds the full menu: play or load, endless mode, extras, options and, as the last entry,
// continue. Without its panel it returns before touching the input state.
void QL_MainMenuManager::MainMenuNormalBuild() {
    if (!mainMenuGamePanel) return;
    mainMenuGamePanel->gameObject()->SetActive(true);
    auto& list = mainMenuGamePanel->buttonList;
    // A list shorter than the scene promises binds what it has.
    auto bind = [&list](size_t i, std::function<void()> action) {
        // A missing or null slot drops its action silently, and the other entries are still bound.
        if (i < list.size() && list[i]) list[i]->InitButton(OnMenu(std::move(action)));
    };
    // This copies the pointers, not the buttons. Rows later removed from the panel's list stay in
    // buttonList until a build copies it again.
    buttonList = list;
    // Entry 0 is left out of the fixed bindings because both its label and its action depend on
    // the profile.
    SetPlayOrLoadButton();
    bind(1, [this] { EndlessGameButton(); });
    bind(2, [this] { OpenExtras(); });
    bind(3, [this] { OpenOption(); });
    // Continue is the last entry, and only when there are more than four. With five entries it is
    // index 4; with four, size() - 1 would be 3 and would bind the options entry a second time.
    if (list.size() > 4) bind(list.size() - 1, [this] { ContinueGame(); });
    if (QL_Static::currentPlatform != QL_Static::Platform::DEKSTOP) HideCloseGameButton();
    SetContinueButton();
    if (optionPanelRect) startPositionOptionsPanel = optionPanelRect->anchoredPosition();
    buttonsPanelGroup = mainMenuGamePanel->buttonsPanelGroup;
    buttonsPanelRect = engine::ui::RectOf(mainMenuGamePanel->gameObject());
    if (extrasMenuPanel) {
        using E = QL_ExtrasMenuPanelUI::ExtraButton;
        // These actions are not wrapped in OnMenu. The extras are pressed in EXTRAS_MAIN_MENU,
        // where its check for MAIN_MENU would swallow each press.
        if (auto* b = extrasMenuPanel->GetButton(E::GALLERY)) b->InitButton([this] { OpenGallery(); });
        if (auto* b = extrasMenuPanel->GetButton(E::COMIC)) b->InitButton([this] { OpenComic(); });
        if (auto* b = extrasMenuPanel->GetButton(E::ACIEVEMENTS)) b->InitButton([this] { OpenAchievement(); });
        if (auto* b = extrasMenuPanel->GetButton(E::BACK)) b->InitButton([this] { CloseMenu(); });
        extrasMenuPanel->Init();
    }
    // The menu takes input only once its entries are bound and the panel fields are set.
    SetInput(static_cast<int>(State::MAIN_MENU));
}

// Binds two entries, play and options. Play leads to the name entry in this same scene instead of
// to a scene change.
void QL_MainMenuManager::MainMenuDemoBuild() {
    if (!mainMenuGamePanelDemo) return;
    mainMenuGamePanelDemo->gameObject()->SetActive(true);
    SetInput(static_cast<int>(State::MAIN_MENU));
    // Options is entry 1 in this list, while the default of 3 fits the normal menu.
    OPTION_IDX = 1;
    auto& list = mainMenuGamePanelDemo->buttonList;
    if (!list.empty() && list[0]) list[0]->InitButton(OnMenu([this] { DemoPlayGame(); }));
    if (list.size() > 1 && list[1]) list[1]->InitButton(OnMenu([this] { OpenOption(); }));
    if (QL_Static::currentPlatform != QL_Static::Platform::DEKSTOP) HideCloseGameButton();
    firstArrowidx = 0;
    if (optionPanelRect) startPositionOptionsPanel = optionPanelRect->anchoredPosition();
    buttonList = list;
    buttonsPanelGroup = mainMenuGamePanelDemo->buttonsPanelGroup;
    buttonsPanelRect = engine::ui::RectOf(mainMenuGamePanelDemo->gameObject());
}

// Creates one entry for each language; pressing it picks the language and starts the game at once.
void QL_MainMenuManager::MainMenuExpoBuild() {
    if (!mainMenuGamePanelExpo) return;
    mainMenuGamePanelExpo->gameObject()->SetActive(true);
    OPTION_IDX = 2;
    // The key is captured by copy because the action runs long after the loop's reference has
    // gone.
    for (const auto& key : QL_Static::languageList)
        mainMenuGamePanelExpo->CreateButton(key, [this, key] { PlayGameExpoAction(key); });
    // Hidden on every platform here, while the other two builds keep the button on the desktop.
    // This also turns off the quit question, which checks that the button is active.
    HideCloseGameButton();
    firstArrowidx = 0;
    // Copied after the loop so that the language entries just created can be in it.
    buttonList = mainMenuGamePanelExpo->buttonList;
    buttonsPanelGroup = mainMenuGamePanelExpo->buttonsPanelGroup;
    buttonsPanelRect = engine::ui::RectOf(mainMenuGamePanelExpo->gameObject());
    SetInput(static_cast<int>(State::MAIN_MENU));
}

// Label and action are switched in the same branch, so the entry cannot say "load" and start a new
// game. The choice holds until the next call, so a change of profile shows only after calling this
// again.
void QL_MainMenuManager::SetPlayOrLoadButton() {
    if (!mainMenuGamePanel || mainMenuGamePanel->buttonList.empty() || !mainMenuGamePanel->buttonList[0]) return;
    auto* entry = mainMenuGamePanel->buttonList[0];
    if (ShowContinue()) {
        entry->SetTerm("generalUI/loadGame");
        entry->InitButton(OnMenu([this] { OpenLoadGame(); }));
    } else {
        entry->SetTerm("generalUI/playGame");
        entry->InitButton(OnMenu([this] { PlayGameButton(); }));
    }
}

void QL_MainMenuManager::SetContinueButton() {
    // Fewer than five entries means there is no continue entry, the same limit the normal build
    // uses before binding it. Going on would relabel or hide another entry.
    if (!mainMenuGamePanel || mainMenuGamePanel->buttonList.size() < 5) return;
    auto* entry = mainMenuGamePanel->buttonList.back();
    if (!entry) return;
    const QuickSaveDataStatus status = QuickSaveStatus();
    // Any exhibition manager hides the entry, even in a mode that got the normal build.
    if (!ShowContinue() || QL_ExpoBuildManager::Instance()) {
        entry->gameObject()->SetActive(false);
        // The cursor must not start on an entry that is hidden, so it goes to the top one.
        firstArrowidx = 0;
        return;
    }
    if (status == QuickSaveDataStatus::GAME_CLEARED || status == QuickSaveDataStatus::NULL_) {
        // The data is reset already here, while the label is chosen. DOContinueGame opens the
        // opening scene for these two statuses without resetting anything itself.
        FreshGame();
        entry->SetTerm("generalUI/playGame");
    } else {
        entry->SetTerm("generalUI/continue");
    }
    entry->gameObject()->SetActive(true);
    // The cursor starts on the continue entry: with five entries that is index 4.
    firstArrowidx = static_cast<int>(mainMenuGamePanel->buttonList.size()) - 1;
}

void QL_MainMenuManager::ShowCloseGameButton() {
    if (closeGameButton) closeGameButton->gameObject()->SetActive(true);
}
void QL_MainMenuManager::HideCloseGameButton() {
    if (closeGameButton) closeGameButton->gameObject()->SetActive(false);
}

void QL_MainMenuManager::InitQuitGamePopUp() {
    // The quit button's visibility decides whether the question may be asked at all, so the pad
    // and Escape do nothing where a build has hidden it.
    if (!closeGameButton || !closeGameButton->gameObject()->activeSelf()) return;
    auto* popUp = QL_PopUpManager::Instance();
    // Checked before the input state changes; otherwise a missing pop-up would leave the menu in
    // CONFIRMATION_EXIT_GAME with no question to answer.
    if (!popUp) return;
    SetInput(static_cast<int>(State::CONFIRMATION_EXIT_GAME));
    std::string text = QL_Static::localizer ? QL_Static::localizer->DirectLocalization("popUpUI/confirmationExitGamePopUp")
                                            : std::string();
    popUp->SetPopUpConfirmation(
        [this] {
            if (quitApplication) quitApplication();
            else engine::Application::Quit();
        },
        [this] { StartCoroutine(DelayClosePopUp()); }, text, true, QL_PopUpManager::ConfirmationButton::NO);
}

engine::Routine QL_MainMenuManager::DelayClosePopUp() {
    // The menu gets its input back only at the end of the frame. Restored at once, the press that
    // answered the question could also count as a press on the menu and open the question again.
    co_await engine::EndOfFrame{};
    SetInput(static_cast<int>(State::MAIN_MENU));
}

// ---------------------------------------------------------------- cursor

void QL_MainMenuManager::StepCursor(int by) {
    // The input state picks the list that moves: option rows, extras or the title's entries. A
    // positive step goes down, a negative one up.
    const State s = QL_MainMenuManager::InputState();
    if (s == State::TWEENING || s == State::POP_UP_CONFIRMATION) return;
    if (s == State::OPTION_MAIN_MENU) {
        if (optionButtonList.empty()) return;
        const int n = static_cast<int>(optionButtonList.size());
        // The extras use cursorMenuIdx too, so it may lie outside this list. The old row is then
        // left alone, and the modulo below brings the index back into range.
        if (cursorMenuIdx >= 0 && cursorMenuIdx < n && optionButtonList[cursorMenuIdx])
            optionButtonList[cursorMenuIdx]->EventExitMouse();
        // In C++ the remainder keeps the sign of the dividend, hence the added n. With five rows,
        // up from 0 gives -1, then 4; down from 4 gives 5, then 0.
        cursorMenuIdx = ((cursorMenuIdx + by) % n + n) % n;
        if (auto* row = optionButtonList[cursorMenuIdx]) row->EventHoverMouse();
        return;
    }
    if (s == State::EXTRAS_MAIN_MENU) {
        if (extrasMenuPanel)
            cursorMenuIdx = by > 0 ? extrasMenuPanel->ButtonDown(cursorMenuIdx) : extrasMenuPanel->ButtonUp(cursorMenuIdx);
        return;
    }
    if (s != State::MAIN_MENU && s != State::LOAD_GAME) return;
    const int n = static_cast<int>(buttonList.size());
    if (n == 0) return;
    // Another build may have left a shorter list behind the old index.
    if (cursorIdx < 0 || cursorIdx >= n) cursorIdx = 0;
    // One pass at most: with no entry shown the cursor stays where it was.
    int idx = cursorIdx;
    // Hidden entries are skipped. With five entries and the last one hidden, up from 0 tries 4,
    // passes over it and stops at 3. The last try lands on the starting entry again, so a lone
    // visible entry is simply marked anew.
    for (int tries = 0; tries < n; ++tries) {
        if (buttonList[idx] && buttonList[idx]->Shown()) buttonList[idx]->MouseUnHover();
        idx = ((idx + by) % n + n) % n;
        if (buttonList[idx] && buttonList[idx]->Shown()) {
            cursorIdx = idx;
            MouseOverManager(cursorIdx);
            return;
        }
    }
}

void QL_MainMenuManager::ButtonDown() { StepCursor(1); }
void QL_MainMenuManager::ButtonUp() { StepCursor(-1); }

// A negative index marks the current entry again; one past the end is ignored. Nothing is unmarked
// here, so StepCursor and SetMainMenuCursor clear the old mark before they call.
void QL_MainMenuManager::MouseOverManager(int menuIdx) {
    const int n = static_cast<int>(buttonList.size());
    if (menuIdx < 0) {
        if (cursorIdx >= 0 && cursorIdx < n && buttonList[cursorIdx]) buttonList[cursorIdx]->MouseHover();
        return;
    }
    if (menuIdx >= n || !buttonList[menuIdx]) return;
    buttonList[menuIdx]->MouseHover();
    cursorIdx = menuIdx;
}

// Presses the marked entry for the pad. Option rows are not handled here: they are pressed through
// the link that OptionRows provides.
void QL_MainMenuManager::InvokeButton() {
    const State s = QL_MainMenuManager::InputState();
    if (s == State::TWEENING || s == State::CONFIRMATION_EXIT_GAME) return;
    if (s == State::MAIN_MENU) {
        if (cursorIdx < 0 || cursorIdx >= static_cast<int>(buttonList.size())) return;
        auto* entry = buttonList[cursorIdx];
        // Goes through the button's own click event, so the pad runs the action bound by
        // InitButton, with the OnMenu check included.
        if (entry && entry->Shown() && entry->Interactable()) entry->button->onClick.Invoke();
    } else if (s == State::EXTRAS_MAIN_MENU) {
        if (extrasMenuPanel) extrasMenuPanel->InvokeButton(cursorMenuIdx);
    }
}

// Takes the marks off but keeps cursorIdx, which is how ResetMainMenuCursor can later mark the
// same entry again.
void QL_MainMenuManager::ClearArrows() {
    for (auto* b : buttonList)
        if (b) b->MouseUnHover();
}

void QL_MainMenuManager::ClearArrows(int menuIdx) {
    if (menuIdx >= 0 && menuIdx < static_cast<int>(buttonList.size()) && buttonList[menuIdx])
        buttonList[menuIdx]->MouseUnHover();
}

void QL_MainMenuManager::SetMainMenuCursor() {
    ClearArrows();
    cursorIdx = firstArrowidx;
    // The index moves in any case, but the mark appears only for a pad player.
    if (QL_PadActive()) MouseOverManager(cursorIdx);
}

// Run when a pad is plugged in, as the counterpart of the ClearArrows() that runs when one is
// removed.
void QL_MainMenuManager::ResetMainMenuCursor() {
    if (cursorIdx >= 0 && cursorIdx < static_cast<int>(buttonList.size()) && buttonList[cursorIdx])
        buttonList[cursorIdx]->MouseHover();
}

void QL_MainMenuManager::ClearOptionArrows() {
    for (auto* row : optionButtonList)
        if (row) row->EventExitMouse();
}

// Marks row 0 but leaves cursorMenuIdx as it is; mark and cursor agree only if that index is 0 as
// well.
void QL_MainMenuManager::InitOptionArrow() {
    ClearOptionArrows();
    if (QL_PadActive() && !optionButtonList.empty() && optionButtonList[0]) optionButtonList[0]->EventHoverMouse();
}

void QL_MainMenuManager::ResetOptionArrow() {
    ClearOptionArrows();
    if (cursorMenuIdx >= 0 && cursorMenuIdx < static_cast<int>(optionButtonList.size()) && optionButtonList[cursorMenuIdx])
        optionButtonList[cursorMenuIdx]->EventHoverMouse();
}

// ---------------------------------------------------------------- actions

bool QL_MainMenuManager::ChangeOrReturn(bool started) {
    // Callers join the changer's null check and its answer with &&, so a missing changer counts as
    // a refused change and also brings the menu back.
    if (!started) FadeBackToMenu();
    return started;
}

void QL_MainMenuManager::PlayGameButton() {
    FreshGame();
    // Set before the fade starts. From here OnMenu blocks a second press, which would otherwise
    // start a second fade and scene change.
    SetInput(static_cast<int>(State::TWEENING));
    FadeCover(1, 0.6f).OnComplete([this] {
        auto* changer = QL_ChangeScreen::Instance();
        ChangeOrReturn(changer && changer->ChangeScreen(QL_Static::SCENE_OPENING_SCENE, false, false, false, false,
                                                        0.6f, 0.3f, 0.5f));
    });
    if (QL_Static::profileData)
        QL_Static::profileData->AddGameStatisticProgress(
            QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::PLAY_NEW_GAME, ""), 1);
}

// The calendar is swapped in while the screen is black: the cover fades in, the calendar opens,
// and the cover fades out and is switched off.
void QL_MainMenuManager::OpenLoadGame() {
    SetInput(static_cast<int>(State::TWEENING));
    FadeCover(1, 0.6f).OnComplete([this] {
        if (openLoadGameScreen) {
            openLoadGameScreen();
        } else {
            engine::Log::Error("The calendar is not part of this title scene; back to the menu");
            // Nothing else on this path leaves TWEENING, so without this line the menu would
            // reappear and take no input.
            SetInput(static_cast<int>(State::MAIN_MENU));
        }
        FadeCover(0, 0.6f).OnComplete([this] {
            if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(false);
        });
    });
}

// Unlike a new story this resets nothing, so the date and the day stay as they were.
void QL_MainMenuManager::EndlessGameButton() {
    SetInput(static_cast<int>(State::TWEENING));
    FadeCover(1, 0.6f).OnComplete([this] {
        auto* changer = QL_ChangeScreen::Instance();
        ChangeOrReturn(changer &&
                       changer->ChangeScreenAsync(QL_Static::SCENE_ENDLESSMODE, false, true, false, false, 0.6f, 0.3f));
    });
}

void QL_MainMenuManager::ContinueGame() { StartCoroutine(DOContinueGame()); }

// Fades to black, checks the quick save again, sets up the day or the load and then changes scene.
// It is a routine because it has to wait for the fade and for frames in between.
engine::Routine QL_MainMenuManager::DOContinueGame() {
    SetInput(static_cast<int>(State::TWEENING));
    // The flag lives in the routine's frame, which survives each co_await, so the callback's
    // reference stays valid while the loop waits.
    bool faded = false;
    FadeCover(1, 0.6f).OnComplete([&faded] { faded = true; });
    while (!faded) co_await engine::NextFrame{};
    const QuickSaveDataStatus status = QuickSaveStatus();
    engine::Log::Info("status : " + StatusName(status));
    auto* changer = QL_ChangeScreen::Instance();
    switch (status) {
        case QuickSaveDataStatus::VALID: QL_Static::isLoadGame = 100; break;
        case QuickSaveDataStatus::JUMP_TO_DAY_START:
            QL_Static::inGameDay = QL_Static::profileData->QuickSaveData()->CurrentDay();
            break;
        // Takes the profile's farthest day instead of the quick save's own. With a quick save on
        // day 3 and a farthest day of 7, the case above starts day 3 and this one day 7.
        case QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY:
            QL_Static::inGameDay = QL_Static::profileData->MaxDayReached();
            break;
        case QuickSaveDataStatus::GAME_CLEARED:
        case QuickSaveDataStatus::NULL_:
            co_await engine::NextFrame{};
            ChangeOrReturn(changer && changer->ChangeScreenAsync(QL_Static::SCENE_OPENING_SCENE, false, false, false,
                                                                 false, 0.6f, 0.3f));
            // Leaves here so that the change to the in-game scene below does not follow the one
            // just asked for.
            co_return;
        // UNCHECKED ends up here and goes on to the in-game scene with the day unchanged.
        default: break;
    }
    co_await engine::NextFrame{};
    ChangeOrReturn(changer &&
                   changer->ChangeScreenAsync(QL_Static::SCENE_INGAME, false, true, false, false, 0.6f, 0.3f));
}

// Starts a fresh game and swaps in the name entry under the black cover. The keys are initialised
// before their canvas is shown, and both happen before the cover fades out.
void QL_MainMenuManager::DemoPlayGame() {
    FreshGame();
    SetInput(static_cast<int>(State::TWEENING));
    FadeCover(1, 0.5f).OnComplete([this] {
        if (auto* names = QL_NameKeys::Instance()) names->Initialize(-1);
        if (inputNameCanvasPanel) inputNameCanvasPanel->SetActive(true);
        FadeCover(0, 0.5f).OnComplete([this] {
            if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(false);
        });
    });
}

void QL_MainMenuManager::PlayGameExpoAction(const std::string& language) {
    // The language changes first, so the name entry is set up and shown after the switch.
    if (QL_Static::localizer) QL_Static::localizer->ChangeLanguage(language);
    DemoPlayGame();
}

void QL_MainMenuManager::LoadMostRecentSave() {
    // Left unbound: the number it hands over is a file's, which the story would read as a day.
    engine::Log::Warning("LoadMostRecentSave is not offered: a save file number is not a day");
}

bool QL_MainMenuManager::CheckMaxReachedDay() const {
    auto& p = QL_Static::profileData;
    // A missing profile counts as no progress. Otherwise both a farthest day above 0 and at least
    // one unlocked day are needed.
    return p && p->MaxDayReached() > 0 && p->UnlockedDayList().Count() > 0;
}

namespace {
// Each index names a row's position before any removal.
template <class Row>
void RemoveRows(std::vector<Row*>& list, std::vector<int> indexes) {
    // The shift below works only in ascending order and with distinct, non-negative indexes.
    std::sort(indexes.begin(), indexes.end());
    for (size_t i = 0; i < indexes.size(); ++i) {
        // Each pass moves the later rows up by one. For {4, 3}, sorted to 3 and 4, the first
        // removal is at 3 and the second at 4 - 1 = 3, where the old row 4 now stands. A repeated
        // {3, 3} would take rows 3 and 2.
        const int at = indexes[i] - static_cast<int>(i);
        // An index past the end is skipped; those after it are larger and are skipped too.
        if (at < 0 || at >= static_cast<int>(list.size())) continue;
        // The row is only hidden and dropped from the list; its object is not destroyed.
        if (auto* row = list[static_cast<size_t>(at)]) row->gameObject()->SetActive(false);
        list.erase(list.begin() + at);
    }
}
}  // namespace

void QL_MainMenuManager::DeleteOptionsMenuButton(QL_OptionsButtonPanel* panel, std::vector<int> indexes) {
    if (!panel) return;
    // Read before the vector is moved away in the next statement. It counts the indexes asked for,
    // including any that RemoveRows skips, and replaces the earlier count.
    removedOptionCount = static_cast<int>(indexes.size());
    RemoveRows(panel->buttonList, std::move(indexes));
    // The rows behind the gap have moved up: with 3 and 4 gone, the old row 5 is at 3, so the
    // panel has to refresh its indexes.
    panel->RefreshIndexButton();
}

// Changes the panel's list only. The manager's buttonList is a separate copy, so removals have to
// come before the build that copies it.
void QL_MainMenuManager::DeleteMainMenuButton(QL_MainMenuButtonPanel* panel, std::vector<int> indexes) {
    if (!panel) return;
    RemoveRows(panel->buttonList, std::move(indexes));
    panel->RefreshIndexButton();
}

// ---------------------------------------------------------------- input rows of the title

QL_OptionRowButtons QL_MainMenuManager::OptionRows::Row(int index) const {
    // The index is not checked, so the caller must keep it from 0 to RowCount() - 1. A null row
    // yields an empty set of buttons.
    auto* row = menu->optionButtonList[static_cast<size_t>(index)];
    if (!row) return {};
    return {row->plusButton, row->minusButton, row->buttonComponent};
}

namespace {
// The title is looked up on each press because the rows are registered once at program start, when
// no title need exist. Without one, the press does nothing.
void OnTitle(void (QL_MainMenuManager::*op)()) {
    if (auto* m = QL_MainMenuManager::Instance()) (m->*op)();
}
template <class T>
void On(void (T::*op)()) {
    if (auto* t = T::Instance()) (t->*op)();
}

}  // namespace

// Ties pad buttons, hotkeys and device changes to handlers, each limited to the input states it
// names. One button can thus serve several screens: B closes a panel, steps back in the profile
// selection or leaves the name entry, depending on the state.
void QL_MainMenuManager::RegisterInputRows() {
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    const auto menus = {State::MAIN_MENU, State::OPTION_MAIN_MENU, State::EXTRAS_MAIN_MENU, State::LOAD_GAME};
    QL_InputRows::Pad("QL_MainMenuManager", menus, {P::Up, P::UpHold}, [] { OnTitle(&QL_MainMenuManager::ButtonUp); });
    QL_InputRows::Pad("QL_MainMenuManager", menus, {P::Down, P::DownHold}, [] { OnTitle(&QL_MainMenuManager::ButtonDown); });
    // OPTION_MAIN_MENU is left out on purpose of the link: A on an option row goes through
    // OptionRows.
    QL_InputRows::Pad("QL_MainMenuManager", {State::MAIN_MENU, State::EXTRAS_MAIN_MENU, State::LOAD_GAME}, {P::A},
                      [] { OnTitle(&QL_MainMenuManager::InvokeButton); });
    QL_InputRows::Pad("QL_MainMenuManager", {State::MAIN_MENU}, {P::Pause}, [] { OnTitle(&QL_MainMenuManager::InitQuitGamePopUp); });
    // A player without a mouse reaches the quit button's question by Escape, as the pad by Start.
    QL_InputRows::Keyboard("QL_MainMenuManager", {State::MAIN_MENU}, {K::Escape},
                           [] { OnTitle(&QL_MainMenuManager::InitQuitGamePopUp); });
    QL_InputRows::Pad("QL_MainMenuManager", {State::OPTION_MAIN_MENU, State::EXTRAS_MAIN_MENU, State::LOAD_GAME}, {P::B},
                      [] { OnTitle(&QL_MainMenuManager::CloseMenu); });
    QL_InputRows::Keyboard("QL_MainMenuManager", {State::OPTION_MAIN_MENU, State::LOAD_GAME}, {K::Escape},
                           [] { OnTitle(&QL_MainMenuManager::CloseMenu); });
    QL_InputRows::Pad("QL_MainMenuManager", {State::MAIN_MENU}, {P::Y}, [] {
        // Any exhibition build keeps the profile selection closed.
        if (QL_ExpoBuildManager::Instance()) return;
        if (auto* m = QL_MainMenuManager::Instance()) m->OpenSelectProfile(0.6f);
    });
    // With the pad gone its mark would be stale, so it is cleared; the matching PluggedIn row
    // restores it from the index that was kept.
    QL_InputRows::Removed("QL_MainMenuManager", {State::MAIN_MENU}, [] {
        if (auto* m = QL_MainMenuManager::Instance()) m->ClearArrows();
    });
    QL_InputRows::Removed("QL_MainMenuManager", {State::OPTION_MAIN_MENU}, [] { OnTitle(&QL_MainMenuManager::ClearOptionArrows); });
    QL_InputRows::Removed("QL_MainMenuManager", {State::EXTRAS_MAIN_MENU}, [] {
        if (auto* m = QL_MainMenuManager::Instance(); m && m->extrasMenuPanel) m->extrasMenuPanel->ClearExtrasArrow();
    });
    QL_InputRows::PluggedIn("QL_MainMenuManager", {State::MAIN_MENU}, [] { OnTitle(&QL_MainMenuManager::ResetMainMenuCursor); });
    QL_InputRows::PluggedIn("QL_MainMenuManager", {State::OPTION_MAIN_MENU}, [] { OnTitle(&QL_MainMenuManager::ResetOptionArrow); });
    QL_InputRows::PluggedIn("QL_MainMenuManager", {State::EXTRAS_MAIN_MENU}, [] {
        if (auto* m = QL_MainMenuManager::Instance(); m && m->extrasMenuPanel) m->extrasMenuPanel->SelectLastHover();
    });

    QL_InputRows::Pad("QL_ProfileUIManager", {State::SELECT_PROFILE}, {P::A},
                      [] { On(&QL_ProfileUIManager::HandleAButtonCurrentSelectProfileButton); });
    QL_InputRows::Pad("QL_ProfileUIManager", {State::SELECT_PROFILE}, {P::B},
                      [] { On(&QL_ProfileUIManager::HandleBButtonCurrentSelectProfileButton); });
    QL_InputRows::Keyboard("QL_ProfileUIManager", {State::SELECT_PROFILE}, {K::Escape},
                           [] { On(&QL_ProfileUIManager::HandleBButtonCurrentSelectProfileButton); });
    QL_InputRows::Pad("QL_ProfileUIManager", {State::SELECT_PROFILE}, {P::X},
                      [] { On(&QL_ProfileUIManager::HandleXButtonCurrentSelectProfileButton); });
    QL_InputRows::PluggedIn("QL_ProfileUIManager", {State::SELECT_PROFILE}, [] { On(&QL_ProfileUIManager::SelectFirstButton); });

    QL_InputRows::Pad("QL_NameKeys", {State::INPUT_NAME}, {P::Pause}, [] { On(&QL_NameKeys::ConfirmName); });
    // Return finishes the name wherever the cursor is, as Start does: a keyboard player types the
    // name and presses Return; Space presses an on-screen key the cursor marks.
    QL_InputRows::Keyboard("QL_NameKeys", {State::INPUT_NAME}, {K::Confirm}, [] { On(&QL_NameKeys::ConfirmName); });
    QL_InputRows::Pad("QL_NameKeys", {State::INPUT_NAME}, {P::B}, [] { On(&QL_NameKeys::ControllerBackToMainMenu); });
    // Switching device either way must leave the name field ready for typing (and a pad taken
    // up with its cursor on the keys).
    auto readyName = [] {
        if (auto* names = QL_NameKeys::Instance()) names->ReadyForTyping();
    };
    QL_InputRows::Removed("QL_NameKeys", {State::INPUT_NAME}, readyName);
    QL_InputRows::PluggedIn("QL_NameKeys", {State::INPUT_NAME}, readyName);
    QL_InputRows::Keyboard("QL_NameKeys", {State::INPUT_NAME}, {K::Escape},
                           [] { On(&QL_NameKeys::ControllerBackToMainMenu); });
}

namespace {
// Being a constant at namespace scope, it is set up with the program's static data, so the rows
// need no title scene to be registered.
const QL_InputRowsRegistrar titleRows([] { QL_MainMenuManager::RegisterInputRows(); });
}  // namespace
