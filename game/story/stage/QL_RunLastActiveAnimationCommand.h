#pragma once
// Ends a phone-reaction block: the pending character takes back the pose it had before the
// reaction's animations, and the last active animation is recorded again.
#include <string>

#include "engine/narrative/Command.h"

class QL_RunLastActiveAnimationCommand : public engine::narrative::Command {
public:
    std::string description;

    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    engine::Color GetButtonColor() const override { return engine::Color::white(); }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};
