/*
 * Plays the credits as one awaitable sequence: fade in, scroll, swap to the closing card, hold.
 * Missing parts are skipped, so the sequence still reaches its end.
 */
#include "game/story/ending/QL_CreditPanelUI.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweening.h"

namespace tw = engine::tween;

// A roll 3000 high on a safe area of 1080 ends at 3000 + 648 = 3648.
float QL_CreditPanelUI::GetCreditFinishPosition() const {
    const float roll = creditText ? creditText->rectTransform()->rect().height : 0;
    return roll + 0.6f * engine::Screen::safeArea().height;
}

void QL_CreditPanelUI::SetPosition() {
    if (creditPanel) creditPanel->transform().localPosition.y = GetCreditFinishPosition();
}

engine::Routine QL_CreditPanelUI::DoCredit() {
    if (canvasGroup) {
        canvasGroup->gameObject()->SetActive(true);
        canvasGroup->alpha = 0;
    }
    if (creditText) {
        creditText->rectTransform()->SetAnchoredPosition({0, 0});
        creditText->gameObject()->SetActive(true);
    }
    if (canvasGroup) co_await tw::DOFade(canvasGroup, 1, 0.9f).WaitForCompletion();
    // Linear easing keeps the reading speed even: from 0 to 3648 in 120 seconds is 30.4 units a
    // second.
    if (creditPanel)
        co_await tw::DOLocalMoveY(creditPanel->transform(), GetCreditFinishPosition(), moveTime)
            .SetEase(tw::Ease::Linear)
            .WaitForCompletion();
    if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
    if (closingCreditCanvasGroup) {
        closingCreditCanvasGroup->gameObject()->SetActive(true);
        closingCreditCanvasGroup->alpha = 0;
        co_await tw::DOFade(closingCreditCanvasGroup, 1, 0.9f).WaitForCompletion();
    }
    co_await engine::WaitForSeconds{9};
}
