#pragma once
// One day cell of the calendar grid: its date, a dimmed look for days that cannot be loaded,
// the hover frame that blinks and the marker of the quick save's day.
#include <functional>

#include "game/core/ui/QL_Button.h"
#include "game/frontend/calendar/IBlinkable.h"

class QL_CalendarLoadUI : public QL_Button, public IBlinkable {
public:
    int idxOverallList = 0;
    engine::ui::Image* currentDayCursor = nullptr;
    engine::ui::Image* hoverCursor = nullptr;
    engine::ui::CanvasGroup* itemCanvasGroup = nullptr;
    engine::ui::Text* dateText = nullptr;
    std::function<void()> hoverAction;
    engine::RoutineHandle fadeInRoutine, fadeOutRoutine;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;
    void SetCurrentDayCursor();
    // Dimmed: faded, its component off (no navigation target), its button dead and black.
    void SetDimmed();
    void ShowHoverCursor(bool on);
    void ShowCurrentDayCursor(bool on);

    engine::ui::Image* BlinkableImage() const override { return currentDayCursor; }
    void SetBlinkableImage(engine::ui::Image* image) override { currentDayCursor = image; }
    void StartBlinkingButtons() override;
    void StopBlinkingButtons() override;
    engine::Routine FadeInButton() override;
    engine::Routine FadeOutButton() override;

private:
    bool hovering_ = false;
};
