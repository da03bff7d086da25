/*
 * Handles a row's hover look, its value text and its button wiring. Hover and exit show or hide
 * the arrow and slide the text width between two fixed targets, which rely on the width measured
 * in Start.
 */
#include "game/frontend/QL_OptionButtonContent.h"

#include "engine/tween/Tweening.h"
#include "game/core/ui/QL_Button.h"

namespace tw = engine::tween;

void QL_OptionButtonContent::Start() {
    if (moveOnHover && textRextTransform && !initialized) {
        initialWidth = textRextTransform->sizeDelta.x;
        initialized = true;
    }
}

void QL_OptionButtonContent::EventHoverMouse() {
    QL_UIMenuContent::EventHoverMouse();
    hovered = true;
    if (arrowCursor) arrowCursor->color.a = 1;
    if (moveOnHover && textRextTransform) {
        // The running width tween is stopped first so two never pull at once. Targets come from
        // initialWidth, so repeated hovers don't drift: 200 with offset 20 always goes to 180.
        tw::DOKill(textRextTransform);
        tw::DOSizeDeltaX(textRextTransform, initialWidth - hoverOffset, 0.3f).SetUpdate(true);
    }
}

void QL_OptionButtonContent::EventExitMouse() {
    hovered = false;
    if (arrowCursor) arrowCursor->color.a = 0;
    if (moveOnHover && textRextTransform) {
        tw::DOKill(textRextTransform);
        tw::DOSizeDeltaX(textRextTransform, initialWidth, 0.3f).SetUpdate(true);
    }
}

void QL_OptionButtonContent::ButtonOnClickEvent() {
    if (moveOnHover) EventExitMouse();
}

void QL_OptionButtonContent::SetValueTerm(const std::string& term) {
    if (textValue) textValue->SetTerm(term);
}

void QL_OptionButtonContent::SetValueText(const std::string& text) {
    if (!textValue) return;
    // The term is emptied because the text is now a literal, not a localized entry.
    textValue->term.clear();
    if (auto* t = textValue->target ? textValue->target : textValue->gameObject()->GetComponent<engine::ui::Text>())
        t->SetText(text);
}

void QL_OptionButtonContent::Bind(engine::ui::Button* b, std::function<void()> action) {
    if (!b) return;
    // Binding again replaces the earlier action instead of stacking a second one.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([] { QL_PlayButtonClickSound(); });
    b->onClick.AddListener(std::move(action));
}
