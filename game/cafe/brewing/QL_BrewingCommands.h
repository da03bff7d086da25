#pragma once
// The story commands of the cafe: open a drink order, play the reaction cut-in inside the
// chosen outcome block, unlock recipes; and the cut-in overlay they play on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/narrative/Command.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"

class QL_ScriptableCharacterData;

class QL_CutInAnimationUI : public engine::Behaviour {
public:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Image* backgroundImagePanel = nullptr;
    engine::ui::RawImage* characterImage = nullptr;
    engine::Camera* cutIncamera = nullptr;

    static constexpr float HOLD_TIME = 1.2f;
    static constexpr float PERFECT_FADE_TIME = 0.6f;
    static constexpr float FADE_TIME = 0.3f;

    void ResetUI();
    // characterData is unused; callers pass none.
    engine::Routine DoPerfectDrinkAnimation(const QL_ScriptableCharacterData* characterData, std::function<void()> onComplete);
    engine::Routine DoNormalDrinkAnimation(const QL_ScriptableCharacterData* characterData, std::function<void()> onComplete);
    engine::Routine DoWrongDrinkAnimation(const QL_ScriptableCharacterData* characterData, std::function<void()> onComplete);

private:
    engine::Routine Play(float fadeTime, std::function<void()> onComplete);
};

// Opens a drink order and holds its block until the serve stops it.
class QL_BrewingCommand : public engine::narrative::Command {
public:
    mutable std::string brewId;
    mutable std::string description;
    std::shared_ptr<QL_BrewEventScriptableObject> brewEventSO;
    std::string brewEventName;  // the event's id as the flowchart file names it

    void OnEnter() override;
    void GetConnectedBlocks(std::vector<engine::narrative::Block*>& connected) const override;
    std::string GetSummary() const override;
    void GetReferencedBlockNames(std::vector<std::string>& names) const override;
    // File entry: "brewEventSO" (a brew event id), "brewId", "description".
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    void Validate(engine::narrative::CommandArgs& args) const override;
    // The named event, from the registry (or the content when the registry is not filled yet).
    const std::shared_ptr<QL_BrewEventScriptableObject>& Event();
};

// The reaction to the served drink, picked by the order word in its block's name.
class QL_CutInDrinkCommand : public engine::narrative::Command {
public:
    static constexpr const char* SPECIFICORDER = "SpecificOrder";
    static constexpr const char* CORRECTORDER = "CorrectOrder";
    static constexpr const char* NOTSOCORRECTORDER = "NotSoCorrectOrder";
    enum class CutIn { Perfect, Normal, Wrong };

    ~QL_CutInDrinkCommand() override;
    void OnEnter() override { CutAnimationUI(); }
    void OnStopExecuting() override;
    std::string GetSummary() const override { return {}; }
    void CutAnimationUI();
    static CutIn ChooseCutIn(const std::string& blockName);

private:
    engine::RoutineHandle running_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class QL_UnlockDrinkCommand : public engine::narrative::Command {
public:
    mutable std::string description;
    std::vector<std::shared_ptr<QL_ScriptablePredefinedDrink>> drinkToUnlock;
    std::vector<std::string> drinkIds;  // as the flowchart file names them

    void OnEnter() override;
    void OnExit() override;
    std::string GetSummary() const override;
    // File entry: "drinkToUnlock" (a list of recipe ids), "description".
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    void Validate(engine::narrative::CommandArgs& args) const override;
};

// The content check of one brewing command: the event it names must exist and have outcome
// rules. Reports through `report`; the flowchart loader calls it from Validate.
void QL_CheckBrewingCommand(const std::string& brewEventName, const QL_BrewEventScriptableObject* event,
                            const std::function<void(const std::string&)>& report);
