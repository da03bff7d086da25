#pragma once
// Flips the story phone's music player in or out of maintenance; continues at once.
#include <string>

#include "engine/narrative/Command.h"

class QL_MaintenanceMusicAppCommand : public engine::narrative::Command {
public:
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};
