#pragma once
// The calendar's side panels: the selected day (heading, weekday, date and the cast's pictures)
// and the last-played quick save with its continue button; it binds the back and continue
// buttons and gives the day pop-up its pictures and its "no" action.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"
#include "game/frontend/calendar/QL_CalendarLastPlayedDataUI.h"
#include "game/frontend/calendar/QL_CalendarSelectedDataUI.h"

class QL_SaveMenuManager;

class QL_CalendarUIManager : public engine::Behaviour {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    engine::ui::Text* dateTitleText = nullptr;
    QL_CalendarSelectedDataUI* selectedDataUI = nullptr;
    QL_CalendarLastPlayedDataUI* lastPlayedDataUI = nullptr;
    // The calendar's button panel; its first entry is where SelectLoadStory puts the pad cursor.
    std::vector<QL_Button*> buttons;
    QL_SaveMenuManager* saveMenuManager = nullptr;
    engine::GameObject* characterPictureContainer = nullptr;
    engine::ui::Button* backMainMenuButton = nullptr;
    std::shared_ptr<engine::Sprite> spriteNoCharacterIconSave;
    std::vector<engine::ui::Image*> characterImageList;
    engine::RoutineHandle noButtonRoutine;

    void Start() override;
    void Initialize();
    void SetLastPlayedData();
    void SetSelectedData(int day);
    void SynchronizeBlinks();
    Sprites GetSelectedDataPictures(int day) const;
    void NoButtonEvent();
    void OnClickContinueButton();
    void ContinueGame();
    void ClearCharacterPictures();
    void SetSelectedDataPictures(int day);
    void SelectLoadStory();

private:
    engine::Routine DoNoButton();
    engine::Routine DoContinue();
    bool initialized_ = false;
};
