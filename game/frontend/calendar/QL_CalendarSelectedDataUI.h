#pragma once
// The calendar's selected-day panel: day number, weekday, long date, the quick-save marker and
// the template of one character picture.
#include "game/frontend/calendar/IBlinkable.h"

class QL_CalendarSelectedDataUI : public engine::Behaviour, public IBlinkable {
public:
    engine::ui::Text* dayNumberText = nullptr;
    engine::ui::Text* dayNameText = nullptr;
    engine::ui::Text* dateText = nullptr;
    engine::ui::Image* currentDayCursor = nullptr;
    engine::GameObject* pictureTemplate = nullptr;
    engine::RoutineHandle fadeInRoutine, fadeOutRoutine;

    engine::ui::Image* BlinkableImage() const override { return currentDayCursor; }
    void SetBlinkableImage(engine::ui::Image* image) override { currentDayCursor = image; }
    void StartBlinkingButtons() override;
    void StopBlinkingButtons() override;
    engine::Routine FadeInButton() override;
    engine::Routine FadeOutButton() override;
};
