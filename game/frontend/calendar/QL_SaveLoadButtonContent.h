#pragma once
// A row of the older list-based save menu (kept for a list menu; the calendar does not use it):
// the save's texts, and a notice asking to overwrite or delete.
#include <string>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_UIMenuContent.h"

class QL_SaveLoadButtonContent : public QL_UIMenuContent {
public:
    engine::ui::Text* saveDataText = nullptr;
    engine::ui::Text* flowchartText = nullptr;
    engine::ui::Text* saveTimeText = nullptr;
    engine::ui::Button* saveLoadButton = nullptr;
    engine::GameObject* notifictionPanelObject = nullptr;
    engine::ui::Text* notificationText = nullptr;
    engine::ui::Button* removeButton = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    int enabledIndex = 0;
    int saveButtonIdx = 0;

    void Init(bool isSave);
    void SetText(const std::string& saveDataName, const std::string& flowchartName, const std::string& saveTime);
    void EventHoverMouse() override;
    void EventExitMouse() override;
    void ButtonOnClickEvent() override;
};

// A cell of the older calendar list: its texts and button; pointer enter and exit do nothing.
class QL_CalendarContent : public engine::Behaviour {
public:
    engine::ui::Text* dayText = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* saveTimeText = nullptr;
    void OnPointerEnter() {}
    void OnPointerExit() {}
};

// The older save/load canvas: its references only.
class QL_SaveLoadUICanvas : public engine::Behaviour {
public:
    engine::GameObject* saveDataContent = nullptr;
    engine::ui::Button* backSaveDataButton = nullptr;
    engine::GameObject* saveDataUIPanel = nullptr;
};
