#pragma once
// The end credits: the roll scrolls up over two minutes, then the closing card fades in and
// stays for nine seconds.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class QL_CreditPanelUI : public engine::Behaviour {
public:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::RectTransform* creditPanel = nullptr;
    engine::ui::Text* creditText = nullptr;
    engine::ui::CanvasGroup* closingCreditCanvasGroup = nullptr;
    float moveTime = 120;

    engine::Routine DoCredit();
    // Where the roll ends: its whole height plus most of the screen's safe area above it.
    float GetCreditFinishPosition() const;
    void SetPosition();
};
