/*
 * Lays the story's days out on a calendar grid and carries a picked day through to a load or a
 * save. OnClickSaveLoad starts DoOpen, which builds or refreshes the cells, fades the black cover
 * away and hands the input to the calendar. Hovering a cell fills the selected-day panel and
 * records the day, clicking it asks in a pop-up, and a yes reaches SaveLoadData. The input state
 * keeps these steps apart: fades run in TWEENING, and the rows registered at the bottom act only
 * in the calendar's own states.
 */
#include "game/frontend/calendar/QL_SaveMenuManager.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuTitleLink.h"
#include "game/frontend/links/QL_PlaySceneLink.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"

using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {
void SetSaveMenuInput(State s) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}
int DayOfMonth(int offset) { return QL_Static::ToCivil(QL_Static::CalculateInGameDate(offset)).day; }
void DimAndHide(QL_CalendarLoadUI* cell) {
    cell->SetDimmed();
    cell->ShowHoverCursor(false);
    cell->ShowCurrentDayCursor(false);
}
}  // namespace

void QL_SaveMenuManager::Awake() {
    instance_ = this;
    if (auto* story = QL_PlaySceneLink::story) story->InstallCalendar(this);
    // The cover starts shown so that the first DoOpen has something to fade away.
    if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(true);
    ComputeBounds();
}

void QL_SaveMenuManager::OnDestroy() {
    if (auto* story = QL_PlaySceneLink::story) story->ForgetCalendar(this);
    // Another calendar may have taken instance_ in its own Awake before this one goes, so only the
    // current holder clears it.
    if (instance_.get() == this) instance_ = nullptr;
}

// The weekday number doubles as a grid index because a row has seven cells: weekday 3 puts the
// first story day in cell 3.
int QL_SaveMenuManager::FirstStoryCell() { return QL_Static::ToCivil(QL_Static::firstInGameDate).weekday; }

int QL_SaveMenuManager::PastLastStoryCell() {
    // No story days (or a gap table not built yet) leaves an empty run of story cells rather
    // than reading past the table.
    const int maxDay = std::max(0, QL_Static::MAX_DAY);
    int gap = 0;
    // The table is read at the last day's entry, clamped to its length: 20 days with 15 entries
    // read entry 14. With weekday 3, 20 days and a gap of 2 the result is 3 + 20 + 2 = 25, so
    // cells 3 to 24 belong to the story.
    if (maxDay > 0 && !QL_Static::dayGapList.empty())
        gap = QL_Static::dayGapList[static_cast<size_t>(std::min<int>(maxDay, QL_Static::dayGapList.size()) - 1)];
    return FirstStoryCell() + maxDay + gap;
}

// Run in Awake and again by InitCalendar, so bounds taken before the day tables were filled do not
// decide the grid.
void QL_SaveMenuManager::ComputeBounds() {
    firstIndexUI = FirstStoryCell();
    lastIndexUI = PastLastStoryCell();
}

// The -1 answer can be compared with a story day without a further check, since day indices start
// at 0; CellOfDay turns it into null.
int QL_SaveMenuManager::QuickSaveDay() const {
    auto profile = QL_Static::profileData;
    if (!profile || !profile->quickSaveData) return -1;
    const int day = profile->quickSaveData->currentDay;
    return day >= 0 && day < static_cast<int>(QL_Static::dailyDataList.size()) ? day : -1;
}

QL_CalendarLoadUI* QL_SaveMenuManager::CellOfDay(int k) const {
    return k >= 0 && k < static_cast<int>(calendarLoadContent.size()) ? calendarLoadContent[static_cast<size_t>(k)]
                                                                       : nullptr;
}

void QL_SaveMenuManager::MarkQuickSaveDay(QL_CalendarLoadUI* cell, int k, bool setCursor) {
    if (k == QuickSaveDay()) {
        cell->ShowCurrentDayCursor(true);
        cell->StartBlinkingButtons();
        if (setCursor) cell->SetCurrentDayCursor();
    } else {
        cell->ShowCurrentDayCursor(false);
    }
}

// ---------------------------------------------------------------- opening

void QL_SaveMenuManager::OnClickSaveLoad(bool saveMode) {
    isSavingMode = saveMode;
    // An opening still running is stopped first, or two routines would change the cover and the
    // input state together.
    if (openSaveMenu) StopCoroutine(openSaveMenu);
    openSaveMenu.Reset();
    openSaveMenu = StartCoroutine(DoOpen());
}

engine::Routine QL_SaveMenuManager::DoOpen() {
    // TWEENING also serves as a marker: after the fade the input is handed to the calendar only if
    // it is still in this state.
    SetSaveMenuInput(State::TWEENING);
    if (calendarCanvasPanel) calendarCanvasPanel->SetActive(true);
    RefreshSlot();
    // The wait and the fade both run on real time, so the menu opens even while game time is
    // stopped.
    co_await engine::WaitForSecondsRealtime{0.1f};
    if (blackCoverPanel) {
        tw::DOKill(blackCoverPanel);  // an earlier opening's fade must not fight this one
        co_await tw::DOFade(blackCoverPanel, 0, COVER_FADE).SetEase(tw::Ease::Linear).SetUpdate(true).WaitForCompletion();
        blackCoverPanel->gameObject()->SetActive(false);
    }
    openSaveMenu.Reset();
    // A press during the fade-in may already have asked about a day (its pop-up has the
    // input now): the calendar takes the input only if nothing else did.
    auto* input = QL_ControllerInputManager::Instance();
    if (input && input->currentState != State::TWEENING) co_return;
    SetSaveMenuInput(State::CALENDAR_LOAD_GAME);
    SelectLastPlayedCalendar();
}

// InitCalendar runs once: it appends to calendarLoadContent and adds click listeners, so a second
// run would double both. Later openings only update the unlock and quick-save marks and the pad
// links.
void QL_SaveMenuManager::RefreshSlot() {
    if (!initCalender) InitCalendar();
    else RefreshCalenderLoadSlotUI();
    if (calendarUIManager) calendarUIManager->SetLastPlayedData();
}

// i walks the grid cells and k the story days; k falls behind i by the leading cells and by each
// skipped date. With firstIndexUI 2, no days skipped before day 0 and two before day 1, cell 2
// takes day 0, cells 3 and 4 become dimmed dates, and cell 5 takes day 1.
void QL_SaveMenuManager::InitCalendar() {
    ComputeBounds();
    auto profile = QL_Static::profileData;
    const int n = static_cast<int>(calendarLoadContentUIs.size());
    const int storyDays = static_cast<int>(QL_Static::dailyDataList.size());
    if (n < lastIndexUI)
        engine::Log::Error("calendar: " + std::to_string(n) + " cells for " + std::to_string(lastIndexUI) +
                           " calendar dates; the last days are left out");
    int k = 0;
    for (int i = 0; i < n; ++i) {
        QL_CalendarLoadUI* cell = calendarLoadContentUIs[static_cast<size_t>(i)];
        if (!cell) continue;
        // Story days stop at the last listed day and below the quick-save code, which a day
        // index must never equal.
        const bool storyCell = i >= firstIndexUI && i < lastIndexUI && k < storyDays && k < QL_Static::QUICKSAVE_IDX;
        if (!storyCell) {
            if (cell->dateText) cell->dateText->text = std::to_string(DayOfMonth(i - firstIndexUI));
            DimAndHide(cell);
            continue;
        }
        const auto& data = QL_Static::dailyDataList[static_cast<size_t>(k)];
        const int skipped = data ? std::max(0, data->daysPassed) : 0;
        for (int s = 0; s < skipped && i < n; ++s, ++i) {
            if (auto* gapCell = calendarLoadContentUIs[static_cast<size_t>(i)]) {
                if (gapCell->dateText) gapCell->dateText->text = std::to_string(DayOfMonth(i - firstIndexUI));
                DimAndHide(gapCell);
            }
        }
        // The skipped dates can use up the grid, which leaves no cell for this day or the ones
        // after it.
        if (i >= n) break;
        cell = calendarLoadContentUIs[static_cast<size_t>(i)];
        if (!cell) {
            ++k;
            continue;
        }
        if (cell->dateText) cell->dateText->text = std::to_string(DayOfMonth(i - firstIndexUI));
        calendarLoadContent.push_back(cell);
        // SetCalendarNavigation needs the grid position to find the cells above and below, since
        // the index among story days leaves out skipped dates.
        cell->idxOverallList = i;
        cell->ShowHoverCursor(false);
        if (data && data->isDayLoadable) {
            cell->SetMenuIndex(k);
            const int day = k;
            engine::Ref<QL_CalendarLoadUI> ref(cell);
            cell->hoverAction = [this, ref, day] {
                if (auto* c = ref.get()) OnHoverCalender(c, day);
            };
            cell->AddButtonOnClick([this, day] { OnClickDay(day); }, false);
            // CheckUnlockedDay counts from 1 while k counts from 0, so story day 0 asks about day
            // 1. Without a profile the button cannot be clicked.
            if (cell->button) cell->button->SetInteractable(profile && profile->CheckUnlockedDay(k + 1));
            MarkQuickSaveDay(cell, k, true);
        } else {
            cell->SetDimmed();
            cell->ShowCurrentDayCursor(false);
        }
        ++k;
    }
    SetCalendarNavigation();
    initCalender = true;
}

void QL_SaveMenuManager::RefreshCalenderLoadSlotUI() {
    auto profile = QL_Static::profileData;
    for (size_t k = 0; k < calendarLoadContent.size(); ++k) {
        auto* cell = calendarLoadContent[k];
        if (!cell) continue;
        // A day that cannot be loaded stays dimmed and dead, unlocked or not.
        if (cell->button && cell->enabled())
            cell->button->SetInteractable(profile && profile->CheckUnlockedDay(static_cast<int>(k) + 1));
        MarkQuickSaveDay(cell, static_cast<int>(k), false);
    }
    SetCalendarNavigation();
}

// Up and down step through the grid by seven and pass over disabled cells until one in the same
// weekday column answers: from cell 17, up tries 10 and 3, down tries 24, 31 and so on. Left and
// right go by story order instead, so they jump across skipped dates and row ends, but they look
// at one neighbour only and leave the link unset if it is disabled.
void QL_SaveMenuManager::SetCalendarNavigation() {
    if (calendarLoadContent.empty()) return;
    const int n = static_cast<int>(calendarLoadContentUIs.size());
    auto enabledAt = [&](int p) -> QL_CalendarLoadUI* {
        if (p < 0 || p >= n) return nullptr;
        auto* c = calendarLoadContentUIs[static_cast<size_t>(p)];
        return c && c->enabled() ? c : nullptr;
    };
    auto selectable = [](QL_CalendarLoadUI* c) -> engine::ui::Selectable* { return c ? c->button : nullptr; };
    const int count = static_cast<int>(calendarLoadContent.size());
    for (int k = 0; k < count; ++k) {
        auto* cell = calendarLoadContent[static_cast<size_t>(k)];
        if (!cell || !cell->button) continue;
        const int p = cell->idxOverallList;
        engine::ui::Navigation nav;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        for (int q = p - 7; q >= 0; q -= 7)
            if (auto* c = enabledAt(q)) {
                nav.selectOnUp = selectable(c);
                break;
            }
        for (int q = p + 7; q < n; q += 7)
            if (auto* c = enabledAt(q)) {
                nav.selectOnDown = selectable(c);
                break;
            }
        if (k > 0) {
            auto* left = calendarLoadContent[static_cast<size_t>(k - 1)];
            if (left && left->enabled()) nav.selectOnLeft = selectable(left);
        }
        if (k + 1 < count) {
            auto* right = calendarLoadContent[static_cast<size_t>(k + 1)];
            if (right && right->enabled()) nav.selectOnRight = selectable(right);
        }
        cell->button->navigation = nav;
    }
}

// ---------------------------------------------------------------- hover, pick, load and save

void QL_SaveMenuManager::OnHoverCalender(QL_CalendarLoadUI* cell, int index) {
    if (!cell) return;
    if (index == QuickSaveDay()) {
        cell->SetCurrentDayCursor();
        if (calendarUIManager) calendarUIManager->SynchronizeBlinks();
    }
    cell->StopBlinkingButtons();
    cell->StartBlinkingButtons();
    // The panel filled here is what OnClickDay later reads its texts from, and
    // currentIndexSelected is the day SelectLastSelectedCalendar returns to.
    if (calendarUIManager) calendarUIManager->SetSelectedData(index);
    currentIndexSelected = index;
}

void QL_SaveMenuManager::OnClickDay(int index) {
    SetSaveMenuInput(State::CONFIRMATION_LOAD_GAME);
    auto* popups = QL_PopUpManager::Instance();
    if (!popups) {
        engine::Log::Error("calendar: no pop-up manager to ask about day " + std::to_string(index + 1));
        return;
    }
    std::string info;
    QL_PopUpManager::Sprites pictures;
    std::function<void()> no;
    if (calendarUIManager) {
        pictures = calendarUIManager->GetSelectedDataPictures(index);
        no = [ui = engine::Ref<QL_CalendarUIManager>(calendarUIManager)] {
            if (auto* m = ui.get()) m->NoButtonEvent();
        };
        if (auto* panel = calendarUIManager->selectedDataUI) {
            // The info is three lines, day number, day name and date, taken from the panel as the
            // last hover left it; a missing text gives an empty line.
            auto text = [](engine::ui::Text* t) { return t ? t->text : std::string(); };
            info = text(panel->dayNumberText) + "\n" + text(panel->dayNameText) + "\n" + text(panel->dateText);
        }
    }
    const std::string title = QL_Static::localizer ? QL_Static::localizer->DirectLocalization("popUpUI/loadGameMainMenuPopUp")
                                                   : std::string("popUpUI/loadGameMainMenuPopUp");
    popups->SetPopUpLoad([this, index] { SaveLoadData(index); }, no, pictures, title, info, true,
                         QL_PopUpManager::ConfirmationButton::YES);
}

void QL_SaveMenuManager::SaveLoadData(int index) {
    // QUICKSAVE_IDX and the numbers above it are not story days. The check comes before any state
    // is touched, so a refused index leaves the game as it was.
    if (index < 0 || index >= QL_Static::QUICKSAVE_IDX) {
        engine::Log::Error("calendar: day index " + std::to_string(index) + " cannot be loaded");
        return;
    }
    auto* story = QL_PlaySceneLink::story;
    // Saving does not depend on which day was clicked: SaveGameState is given the callback and no
    // day.
    if (isSavingMode) {
        // The pause menu under the calendar tells the player when the save is on the disk.
        engine::Ref<QL_OptionsUIManager> menu(story ? story->PauseMenu() : nullptr);
        auto told = [menu](bool written) {
            if (auto* m = menu.get()) m->ShowSaveNotice(written ? QL_OptionsUIManager::SAVE_DONE_TERM
                                                                : QL_OptionsUIManager::SAVE_FAILED_TERM);
        };
        if (!story || !story->SaveGameState(told))
            engine::Log::Warning("calendar: nothing to save now; the quick save is unchanged");
        CloseSaveMenu();
        return;
    }
    if (story) story->ChangeGameState(GameState::QUITGAME);
    // isLoadGame holds a day index, not a flag: picking story day 4 stores 4 in both fields before
    // the scene change is asked for.
    QL_Static::isLoadGame = index;
    QL_Static::inGameDay = index;
    QL_MenuSceneChange change;
    change.scene = QL_Static::SCENE_DAILYCUTSCENE_SCENE;
    change.async = true;
    change.showProgressLoading = true;
    QL_MenuSceneChange::Ask(change);
}

// ---------------------------------------------------------------- closing and going back

void QL_SaveMenuManager::CloseSaveMenu() {
    // The title link is tried first. It is set only while the title exists, so in a play scene the
    // call goes on to the pause menu, if there is one.
    if (auto* title = QL_SaveMenuTitleLink::current) {
        title->CloseMenu();
        return;
    }
    if (QL_OptionsUIManager* menu = QL_PlaySceneLink::story ? QL_PlaySceneLink::story->PauseMenu() : nullptr)
        menu->CloseSaveLoadMenu(isSavingMode);
}

void QL_SaveMenuManager::BackToMainMenu() {
    engine::ui::ClearSelection();
    SetSaveMenuInput(State::TWEENING);
    if (auto* title = QL_SaveMenuTitleLink::current) title->BackToMainMenu();
    StartCoroutine(DoBack(false));
}

void QL_SaveMenuManager::BackToPauseInGameMenu() {
    engine::ui::ClearSelection();
    SetSaveMenuInput(State::TWEENING);
    StartCoroutine(DoBack(true));
}

// Fades the cover in from clear, hides the canvas behind it and leaves the cover opaque, which is
// the state the next DoOpen fades from. The pause path runs unscaled, so it finishes even with
// game time stopped, and then gives the input back to the pause menu; the title path ends once the
// canvas is hidden.
engine::Routine QL_SaveMenuManager::DoBack(bool unscaled) {
    if (blackCoverPanel) {
        blackCoverPanel->color = engine::Color{0, 0, 0, 0};
        blackCoverPanel->gameObject()->SetActive(true);
        tw::DOKill(blackCoverPanel);
        co_await tw::DOFade(blackCoverPanel, 1, COVER_FADE).SetEase(tw::Ease::Linear).SetUpdate(unscaled).WaitForCompletion();
    }
    if (calendarCanvasPanel) calendarCanvasPanel->SetActive(false);
    if (!unscaled) co_return;
    SetSaveMenuInput(State::MENU_IN_GAME);
    if (QL_OptionsUIManager* menu = QL_PlaySceneLink::story ? QL_PlaySceneLink::story->PauseMenu() : nullptr)
        menu->SetLastButtonHover();
}

// Only a pad needs a selected cell; otherwise the selection is cleared. Without a usable quick
// save CellOfDay gives null and no cell is hovered.
void QL_SaveMenuManager::SelectLastPlayedCalendar() {
    if (!QL_PadActive()) {
        engine::ui::ClearSelection();
        return;
    }
    if (auto* cell = CellOfDay(QuickSaveDay())) cell->MouseHoverEvent();
}

// Run when a pad is plugged in, so the pad starts from the day last hovered rather than the last
// played one.
void QL_SaveMenuManager::SelectLastSelectedCalendar() {
    if (!QL_PadActive()) {
        engine::ui::ClearSelection();
        return;
    }
    if (auto* cell = CellOfDay(currentIndexSelected)) cell->MouseHoverEvent();
}

void QL_SaveMenuManager::DeleteSaveMenuContent() {
    if (calendarContentParent)
        for (auto* child : calendarContentParent->Children()) engine::Destroy(child);
    calendarLoadContent = {};
}

// ---------------------------------------------------------------- input rows

namespace {
void PressCalendar(engine::ui::Button* b) {
    if (b) b->onClick.Invoke();
}
// Only a button the player could click: shown on the calendar and taking clicks.
void PressCalendarIfShown(engine::ui::Button* b) {
    if (b && b->gameObject()->activeInHierarchy() && b->IsInteractable()) PressCalendar(b);
}

// The rows are registered during static initialisation, before any calendar exists, so each action
// looks up the current instance when pressed and does nothing without one.
const QL_InputRowsRegistrar kCalendarRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    constexpr const char* owner = "calendar";
    auto back = [] {
        auto* m = QL_SaveMenuManager::Instance();
        if (m && m->calendarUIManager) PressCalendar(m->calendarUIManager->backMainMenuButton);
    };
    QL_InputRows::Pad(owner, {S::CALENDAR_LOAD_GAME}, {P::B}, back);
    QL_InputRows::Keyboard(owner, {S::CALENDAR_LOAD_GAME}, {K::Escape}, back);
    // The last-played Continue: the pad's X, and the keyboard's X, Tab (as in the cafe, where
    // both raise the phone), when the button is there to be clicked.
    auto continueLastPlayed = [] {
        auto* m = QL_SaveMenuManager::Instance();
        auto* panel = m && m->calendarUIManager ? m->calendarUIManager->lastPlayedDataUI : nullptr;
        if (panel) PressCalendarIfShown(panel->continueButton);
    };
    QL_InputRows::Pad(owner, {S::CALENDAR_LOAD_GAME}, {P::X}, continueLastPlayed);
    QL_InputRows::Keyboard(owner, {S::CALENDAR_LOAD_GAME}, {K::SmartPhoneToggle}, continueLastPlayed);
    QL_InputRows::PluggedIn(owner, {S::CALENDAR_LOAD_GAME}, [] {
        if (auto* m = QL_SaveMenuManager::Instance()) m->SelectLastSelectedCalendar();
    });
    auto close = [] {
        if (auto* m = QL_SaveMenuManager::Instance()) m->CloseSaveMenu();
    };
    QL_InputRows::Pad(owner, {S::SAVE_LOAD_IN_GAME}, {P::B}, close);
    QL_InputRows::Keyboard(owner, {S::SAVE_LOAD_IN_GAME}, {K::Escape}, close);
});
}  // namespace
