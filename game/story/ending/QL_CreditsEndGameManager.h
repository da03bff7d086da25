#pragma once
// The end-game credit cards of the story scene: each card shows one credit text in one slot and
// one story arc's ending pictures in the other. When the texts run out, the thank-you screen.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/story/ending/QL_EndingItem.h"

class QL_CreditsEndGameManager : public QL_GenericSingelton<QL_CreditsEndGameManager> {
public:
    engine::GameObject* creditsScreenNew = nullptr;
    std::vector<QL_EndingItem*> endingItemList;
    std::vector<std::string> creditItemList;
    engine::RoutineHandle fadeInCoroutine, fadeOutCoroutine;
    int creditIdx = 0;
    int listCount = 0;

    QL_CreditsEndGameManager() { singeltonDestroyOnLoad = true; }
    void Start() override { Initialize(); }

    void Initialize();
    void CreditFadeIn();
    void ChangeItemStates();
    void DeactivateImageItem();
    void CreditFadeOut();

private:
    engine::Routine AdvanceAfterText();
};
