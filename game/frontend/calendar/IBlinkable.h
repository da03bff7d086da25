#pragma once
// An image that blinks: lit 0.9 s, dark 0.9 s, again and again until stopped. Shared by the
// calendar cell, the calendar's two side panels and the achievement icon.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

class IBlinkable {
public:
    static constexpr float BLINK_INTERVAL = 0.9f;  // game seconds: a paused game holds the blink

    virtual ~IBlinkable() = default;
    virtual engine::ui::Image* BlinkableImage() const = 0;
    virtual void SetBlinkableImage(engine::ui::Image* image) = 0;
    virtual void StartBlinkingButtons() = 0;
    virtual void StopBlinkingButtons() = 0;
    virtual engine::Routine FadeInButton() = 0;
    virtual engine::Routine FadeOutButton() = 0;

protected:
    // Sets the blinking image's alpha at once (a fade of no length, so no tween is left behind).
    static void SetBlinkAlpha(engine::ui::Image* image, float alpha) {
        if (image) image->SetAlpha(alpha);
    }
};
