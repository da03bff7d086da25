#pragma once
// What the brewing station and its story commands ask of the scene around them: the game-state
// sinks of the story and endless-mode controllers, the drink judge, the phone, the camera, the
// chat log, latte art and the cut-in overlay. The scene's controllers install one link while
// they exist; with none installed the station works alone and every call is a quiet no-op.
#include <functional>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/core/registry/GameState.h"

namespace engine::narrative {
class Flowchart;
}
class QL_CutInAnimationUI;
class QL_DrinkManager;

class QL_BrewingStationLink {
public:
    using Ingredients = QL_Static::Ingredients;
    using InputState = QL_ControllerInputManager::State;
    virtual ~QL_BrewingStationLink() = default;

    // The link in force; none outside the cafe scenes.
    static QL_BrewingStationLink* current;
    // Opens the story's chat log wherever it hangs (the pad's Y at the station). The scene's links
    // fill it once for the program: it needs no controller, only a chat log in the scene.
    static inline void (*startOpenChatLog)() = nullptr;

    // ---- game states: the story controller when it exists, else the endless-mode controller
    virtual bool HasGameManager() const { return false; }
    virtual void ChangeGameState(GameState) {}
    // The station's own changes (an order, a brew, the glass, latte art): the story controller
    // keeps them beneath a screen that lies over the station.
    virtual void ChangeStationState(GameState state) { ChangeGameState(state); }
    virtual void SetStationInput(InputState state) {
        if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(state);
    }
    virtual bool HasEndlessModeManager() const { return false; }
    virtual void ChangeInGameState(GameState) {}

    // ---- the drink judge (the dialogue manager)
    virtual void RequestDrink2(engine::narrative::Flowchart* /*targetFlowchart*/,
                               const std::vector<QL_DrinkBranchingRule>& /*ruleList*/,
                               const std::string& /*affectedCharacterKey*/, const std::string& /*brewID*/) {}
    virtual void SetActualTierList(const std::vector<int>& /*list*/) {}
    // Picks the outcome and ends the mix (EndDrinkMix slides the station out).
    virtual void CheckDrink(const std::vector<Ingredients>& /*arrIngredient*/, bool /*latteart*/) {}
    virtual void SaveBrewedDrink(const std::vector<Ingredients>& /*arrIngredient*/, bool /*latteArtMade*/,
                                 const std::string& /*drinkName*/) {}
    virtual void EndDrinkMix() {}

    // ---- the phone
    virtual InputState lastActiveState() const { return InputState::TWEENING; }
    virtual void CloseSmartPhoneBrewMode(bool /*changeState*/) {}
    virtual void RefreshSmartPhoneNotification() {}

    // ---- the camera
    virtual void MoveCameraBrewMode(bool /*isBrewMode*/, const std::string& /*position*/,
                                    std::function<void()> /*onComplete*/) {}

    // ---- the chat log
    virtual const std::vector<QL_ChatLogEntry>& chatLogList() const {
        static const std::vector<QL_ChatLogEntry> none;
        return none;
    }
    virtual std::string GetStoryText(const QL_ChatLogEntry&) const { return {}; }

    // ---- latte art
    virtual void ChangeColorLatteArt(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void ActivateLatteArt() {}
    // The controller's brewing station (latte art hands the glass back to it or serves through it).
    virtual QL_DrinkManager* StationDrinkManager() const { return nullptr; }

    // ---- the drink cut-in overlay (the dialogue manager's, or the endless station's)
    virtual QL_CutInAnimationUI* cutInAnimationUI() const { return nullptr; }
};
