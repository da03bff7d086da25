#pragma once
// The Portrait command: shows, hides, replaces or brings to front a character's portrait on a
// stage through the stage's portrait controller.
#include <string>

#include "engine/narrative/Command.h"
#include "engine/narrative/Stage.h"

namespace engine::narrative {

class Portrait : public Command {
public:
    std::string stageName;            // empty: the first active stage
    std::string characterName;
    std::string replacedCharacterName;
    std::string portrait;
    DisplayType display = DisplayType::None;
    std::string fromPositionName, toPositionName;
    bool move = false;
    bool useDefaultSettings = true;
    float fadeDuration = 0.5f;
    float moveDuration = 1;
    bool waitUntilFinished = false;
    bool overideSorting = false;
    std::string sortingLayerName;

    // Set directly by code that builds commands; otherwise found by name.
    Stage* stage = nullptr;
    Character* character = nullptr;
    Character* replacedCharacter = nullptr;

    void OnEnter() override;
    void OnCommandAdded(Block* parentBlock) override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.9f, 0.78f, 0.98f, 1}; }
    void ReadParameters(CommandArgs& args) override;

    static const char* DisplayName(DisplayType d);
    static bool ParseDisplay(const std::string& s, DisplayType& out);

protected:
    Stage* ResolveStage() const;
    // The request as the command describes it (characters and points resolved).
    PortraitOptions BuildOptions(Stage* target) const;
};

}  // namespace engine::narrative
