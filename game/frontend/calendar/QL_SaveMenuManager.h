#pragma once
// The calendar load and save menu: a month grid of day cells (rows of seven from Sunday) with
// the skipped days, the loadable, unlocked and quick-save marks, pad navigation within the
// weekday columns, the fades in and out, and the day pop-up that loads a day or saves.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/frontend/calendar/QL_CalendarLoadUI.h"

class QL_CalendarUIManager;

class QL_SaveMenuManager : public engine::Behaviour {
public:
    static constexpr float COVER_FADE = 0.6f;

    std::vector<QL_CalendarLoadUI*> calendarLoadContent;  // entry k: story day k's cell
    QL_CalendarUIManager* calendarUIManager = nullptr;
    engine::GameObject* calendarCanvasPanel = nullptr;
    engine::GameObject* calendarContentParent = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    bool isSavingMode = false;
    engine::RoutineHandle openSaveMenu;
    bool initCalender = false;
    int firstIndexUI = 0, lastIndexUI = 0;
    std::vector<QL_CalendarLoadUI*> calendarLoadContentUIs;  // every cell in grid order
    int currentIndexSelected = 0;

    // The grid bounds the story's days give: the first story day's cell (its weekday) and one
    // past the last story day's cell.
    static int FirstStoryCell();
    static int PastLastStoryCell();
    // The calendar of the running scene (one per scene).
    static QL_SaveMenuManager* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    void OnClickSaveLoad(bool saveMode);
    void RefreshSlot();
    void InitCalendar();
    void RefreshCalenderLoadSlotUI();
    void SetCalendarNavigation();
    void OnHoverCalender(QL_CalendarLoadUI* cell, int index);
    void OnClickDay(int index);
    void SaveLoadData(int index);
    void CloseSaveMenu();
    void BackToMainMenu();
    void BackToPauseInGameMenu();
    void SelectLastPlayedCalendar();
    void SelectLastSelectedCalendar();
    void DeleteSaveMenuContent();

private:
    void ComputeBounds();
    // The quick save's story day, or -1 when there is none or it is outside the story days.
    int QuickSaveDay() const;
    void MarkQuickSaveDay(QL_CalendarLoadUI* cell, int k, bool setCursor);
    QL_CalendarLoadUI* CellOfDay(int k) const;
    engine::Routine DoOpen();
    engine::Routine DoBack(bool unscaled);
    static inline engine::Ref<QL_SaveMenuManager> instance_;
};
