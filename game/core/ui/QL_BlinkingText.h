#pragma once
// A prompt that blinks by fading its text in and out, and the two localised press-any prompts.
#include "engine/core/Engine.h"
#include "engine/input/InputSignal.h"
#include "engine/ui/Graphic.h"

class QL_BlinkingText : public engine::Behaviour {
public:
    engine::ui::Text* blinkTextArea = nullptr;
    float blinkDuration = 0.5f;
    engine::RoutineHandle blinkCorutine;

    void StartFadeText();
    // The text keeps the alpha the blink had reached.
    void StopFadeText();
    bool IsBlinking() const { return blinkCorutine.IsRunning(); }

private:
    engine::Routine DoBlink();
};

// Shows the localised press-any-button prompt, refreshed whenever the active device changes.
class QL_PressAnyBlinkTextUI : public QL_BlinkingText {
public:
    virtual void SetTextLocalization();
    void Start() override;
    void OnDestroy() override;

private:
    uint32_t listener_ = 0;
};

class QL_PressAnyToSkipBlinkTextUI : public QL_PressAnyBlinkTextUI {
public:
    void SetTextLocalization() override;
};
