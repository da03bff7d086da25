/*
 * Steps through the localized credit texts, one card per CreditFadeIn, with creditIdx as the
 * shared position. The index moves only in CreditFadeOut, so a card must be faded out before the
 * next call can show a new one.
 */
#include "game/story/ending/QL_CreditsEndGameManager.h"

#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/controller/QL_GameManager.h"

void QL_CreditsEndGameManager::Initialize() {
    creditIdx = 0;
    // Without a localizer the list is empty, and the first CreditFadeIn goes straight to
    // ShowCredits.
    creditItemList = QL_Static::localizer ? QL_Static::localizer->CreditsLocalization() : std::vector<std::string>{};
    listCount = static_cast<int>(creditItemList.size());
}

void QL_CreditsEndGameManager::CreditFadeIn() {
    // With three texts, cards 0 to 2 are shown and the call after the third fade-out lands here.
    if (creditIdx >= listCount) {
        if (auto* game = QL_GameManager::Instance()) game->ShowCredits();
        return;
    }
    ChangeItemStates();
    if (creditsScreenNew) creditsScreenNew->SetActive(true);
    for (auto* slot : endingItemList) {
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->InitContent(creditIdx, creditItemList[static_cast<size_t>(creditIdx)]);
    }
}

void QL_CreditsEndGameManager::ChangeItemStates() {
    for (auto* slot : endingItemList)
        if (slot) slot->ChangeState();
}

// Only the first slot in the IMAGE state is faded. The return keeps the text timer from also
// running and ending the card twice.
void QL_CreditsEndGameManager::DeactivateImageItem() {
    for (auto* slot : endingItemList) {
        if (!slot || slot->currentActiveState != ActiveComponentState::IMAGE) continue;
        slot->fadeOutImageCoroutine.Stop();
        slot->fadeOutImageCoroutine = StartCoroutine(slot->FadeOutImage());
        return;
    }
    // A card without a picture slot would never end: it ends when its text has faded out.
    fadeOutCoroutine.Stop();
    fadeOutCoroutine = StartCoroutine(AdvanceAfterText());
}

engine::Routine QL_CreditsEndGameManager::AdvanceAfterText() {
    co_await engine::WaitForSecondsRealtime{1};
    CreditFadeOut();
}

void QL_CreditsEndGameManager::CreditFadeOut() {
    if (creditsScreenNew) creditsScreenNew->SetActive(false);
    ++creditIdx;
}
