#pragma once
// The story command that shows the next end-game credit card, and by default waits for it.
#include <functional>
#include <string>

#include "engine/narrative/Command.h"

class QL_CreditFade : public engine::narrative::Command {
public:
    std::string description;
    bool useCustomtweenTime = false;
    float tweenTime = 0;
    bool waitUntilFinish = true;

    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;

    engine::Routine WaitUntilFinished(float duration, std::function<void()> onComplete);
    void OnComplate() {}
};
