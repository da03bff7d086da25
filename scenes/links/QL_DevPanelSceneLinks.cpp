// The developer panel's filler: the panel is made once at start and outlives every scene, so
// this answers for the whole program from the story and endless controllers that are up now.
#include "engine/core/GameObject.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/endless/QL_EndlessModeStatusPanel.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/frontend/links/QL_DevPanelLink.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"

namespace {

// Each call asks Instance() for the controller again and keeps no pointer between calls, so the
// panel follows whichever controller is up at that moment. With none up, the commands do nothing
// and the queries answer false or an empty string.
class QL_DevPanelSceneLinks : public QL_DevPanelLink {
public:
    bool StoryInLatteArt() const override {
        auto* game = QL_GameManager::Instance();
        return game && game->GetGameState() == GameState::LATTEART;
    }
    void SetEndOfDayFlowChart() override {
        if (auto* game = QL_GameManager::Instance()) game->SetEndOfDayFlowChart();
    }
    void ShowEndGame() override {
        if (auto* game = QL_GameManager::Instance()) game->ShowEndGame();
    }
    void ShowToBeContinued() override {
        if (auto* game = QL_GameManager::Instance()) game->ShowToBeContinued();
    }
    // An empty string comes back when there is no story controller or it has no dialogue manager,
    // so the caller can't tell the two apart.
    std::string AffectionCalculationBoundKey() const override {
        auto* game = QL_GameManager::Instance();
        return game && game->dialogueManager ? game->dialogueManager->affectionCalculationBoundKey : std::string();
    }

    // The panel hangs two steps below the controller, and each step is checked because any of them
    // may be null.
    void SetActiveEndlessStatusPanel(bool active) override {
        if (auto* endless = QL_EndlessModeManager::Instance();
            endless && endless->endlessModeUIManager && endless->endlessModeUIManager->inGameStatusPanel)
            endless->endlessModeUIManager->inGameStatusPanel->SetActiveUI(active);
    }
    void AddEndlessTime(float seconds) override {
        if (auto* endless = QL_EndlessModeManager::Instance()) endless->AddTime(seconds);
    }
    void AddEndlessCorrectOrder() override {
        if (auto* endless = QL_EndlessModeManager::Instance()) endless->AddCorrectOrder();
    }
    void AddEndlessWrongOrder() override {
        if (auto* endless = QL_EndlessModeManager::Instance()) endless->AddWrongOrder();
    }
    void AddEndlessLevel(int delta) override {
        if (auto* endless = QL_EndlessModeManager::Instance()) endless->AddLevel(delta);
    }
    // This one needs the drink manager as well as the controller; the request is dropped when
    // either is null.
    void RequestNewEndlessDrink() override {
        if (auto* endless = QL_EndlessModeManager::Instance(); endless && endless->drinkManager)
            endless->drinkManager->OnCompleteResultDrinkChallengeMode();
    }
};

// It must stay defined above the flag below: statics in one source file are built in order, so the
// object is complete before its address is handed out.
QL_DevPanelSceneLinks devPanelSceneLinks;
// The comma expression stores the pointer and then yields true. The flag exists only so that the
// assignment runs during static initialisation.
const bool devPanelFilled = (QL_DevPanelLink::current = &devPanelSceneLinks, true);

}  // namespace
