/*
 * Runs one credit slot through timed fades, showing either text or pictures. InitContent makes
 * both sides transparent, fills the one chosen by currentActiveState and starts its fade-in, which
 * begins after a second's wait. Text then goes on to FadeOutText by itself, while pictures stay up
 * until FadeOutImage is run from outside. Both fade-outs call QL_CreditsEndGameManager.
 * ChangeState only flips the side and its visibility, so new content needs another InitContent.
 */
#include "game/story/ending/QL_EndingItem.h"

#include "engine/tween/Tweening.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"

namespace tw = engine::tween;

void QL_EndingItem::ChangeState() {
    if (currentActiveState == ActiveComponentState::TEXT) {
        currentActiveState = ActiveComponentState::IMAGE;
        ActivateImage();
    } else {
        currentActiveState = ActiveComponentState::TEXT;
        ActivateText();
    }
}

void QL_EndingItem::ActivateText() {
    if (creditsText) creditsText->gameObject()->SetActive(true);
    for (auto* img : endingImages)
        if (img) img->gameObject()->SetActive(false);
}

void QL_EndingItem::ActivateImage() {
    if (creditsText) creditsText->gameObject()->SetActive(false);
    for (auto* img : endingImages)
        if (img) img->gameObject()->SetActive(true);
}

void QL_EndingItem::InitContent(int creditIdx, const std::string& text) {
    if (creditsText) creditsText->color.a = 0;
    for (auto* img : endingImages)
        if (img) {
            img->color.a = 0;
            // An earlier card with fewer sprites may have switched this image off, so it comes
            // back on here; alpha 0 keeps it unseen until its fade.
            img->gameObject()->SetActive(true);
        }
    if (currentActiveState == ActiveComponentState::TEXT) {
        if (creditsText) creditsText->SetText(text);
        fadeInCoroutine.Stop();
        fadeInCoroutine = StartCoroutine(FadeInText());
        return;
    }
    // Sprites are collected in the order the images take them: background, then ending. Without a
    // saved record only the background can be added, and a creditIdx outside the key list adds
    // nothing, which switches every image off below.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    const auto& keys = QL_Static::allStoryArcKeyList;
    if (creditIdx >= 0 && creditIdx < static_cast<int>(keys.size())) {
        const auto it = QL_Static::allStoryArcData.find(keys[static_cast<size_t>(creditIdx)]);
        const auto arc = it != QL_Static::allStoryArcData.end() ? it->second : nullptr;
        const auto profile = QL_Static::profileData;
        const auto record = arc && profile ? profile->GetStoryArcData(arc->arcKey) : nullptr;
        if (arc && arc->bgEndingSprite) sprites.push_back(arc->bgEndingSprite);
        if (arc && record) {
            const auto& ending =
                record->endingStatus == ArcEndingStatus::GOOD ? arc->goodEndingSprite : arc->normalEndingSprite;
            if (ending) sprites.push_back(ending);
        }
    }
    // Ends up as the number of images filled, which FadeInImage uses as its limit. With two
    // sprites and three images, the first two are filled, the third is deactivated and the count
    // is 2.
    assignSpriteIdx = 0;
    for (auto* img : endingImages) {
        if (!img) continue;
        if (assignSpriteIdx < static_cast<int>(sprites.size())) {
            img->sprite = sprites[static_cast<size_t>(assignSpriteIdx++)];
        } else {
            img->gameObject()->SetActive(false);
        }
    }
    fadeInImageCoroutine.Stop();
    fadeInImageCoroutine = StartCoroutine(FadeInImage());
}

engine::Routine QL_EndingItem::FadeInImage() {
    co_await engine::WaitForSecondsRealtime{1};
    // Counts non-null images rather than positions, to match how InitContent filled them: for
    // {null, A, B} and one sprite, only A fades in.
    for (int i = 0, filled = 0; i < static_cast<int>(endingImages.size()) && filled < assignSpriteIdx; ++i) {
        auto* img = endingImages[static_cast<size_t>(i)];
        if (!img) continue;
        ++filled;
        tw::DOFade(img, 1, 1).SetUpdate(true);
    }
}

engine::Routine QL_EndingItem::FadeInText() {
    co_await engine::WaitForSecondsRealtime{1};
    if (creditsText) co_await tw::DOFade(creditsText, 1, 1).SetUpdate(true).WaitForCompletion();
    fadeOutCoroutine.Stop();
    fadeOutCoroutine = StartCoroutine(FadeOutText());
}

engine::Routine QL_EndingItem::FadeOutText() {
    co_await engine::WaitForSecondsRealtime{1};
    // Called before the text's own fade, so whatever the manager starts here overlaps with it.
    if (auto* manager = QL_CreditsEndGameManager::Instance()) manager->DeactivateImageItem();
    if (creditsText) co_await tw::DOFade(creditsText, 0, 1).SetUpdate(true).WaitForCompletion();
}

engine::Routine QL_EndingItem::FadeOutImage() {
    for (auto* img : endingImages)
        if (img) tw::DOFade(img, 0, 1).SetUpdate(true);
    // The fades above are not awaited; this wait equals their one-second length, so the card ends
    // about when they do.
    co_await engine::WaitForSecondsRealtime{1};
    if (auto* manager = QL_CreditsEndGameManager::Instance()) manager->CreditFadeOut();
}
