#pragma once
// The calendar's last-played panel: the quick save's day, the real date and clock time it was
// taken, the icons of the characters on stage and the continue button.
#include <memory>
#include <vector>

#include "game/frontend/calendar/IBlinkable.h"

class QL_CalendarLastPlayedDataUI : public engine::Behaviour, public IBlinkable {
public:
    engine::ui::Text* lastPlayedText = nullptr;
    engine::ui::Text* dayNumberText = nullptr;
    engine::ui::Text* dayText = nullptr;
    engine::ui::Text* clockText = nullptr;
    engine::ui::Image* cursorImage = nullptr;
    engine::ui::Button* continueButton = nullptr;
    std::vector<engine::ui::Image*> quickLoadCharacterImage;
    engine::RoutineHandle fadeInRoutine, fadeOutRoutine;

    void InitLastPlayInformation();
    std::vector<std::shared_ptr<engine::Sprite>> GetLastPlayedChatacteIcon() const;

    engine::ui::Image* BlinkableImage() const override { return cursorImage; }
    void SetBlinkableImage(engine::ui::Image* image) override { cursorImage = image; }
    void StartBlinkingButtons() override;
    void StopBlinkingButtons() override;
    engine::Routine FadeInButton() override;
    engine::Routine FadeOutButton() override;
};
