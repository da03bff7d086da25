/*
 * Gives an options row its hover look, its button actions and its value text. Hovering lights the
 * arrow and narrows the label, and leaving undoes both, always starting from the width that Awake
 * recorded. Rows get their actions through Bind, and SetValueTerm shows the current choice.
 */
#include "game/frontend/options/QL_OptionButtonContent.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_Button.h"

void QL_OptionButtonContent::Awake() {
    // The resting width is taken once, before a tween can change it. With a width of 300 and a
    // hoverOffset of 20, hovering goes to 280 and leaving returns to 300.
    if (moveOnHover && textRextTransform && !initialized) {
        initialWidth = textRextTransform->sizeDelta.x;
        initialized = true;
    }
}

void QL_OptionButtonContent::TweenLabelWidth(float width) {
    if (!moveOnHover || !textRextTransform) return;
    engine::tween::DOKill(textRextTransform);
    // Unscaled: the pause menu narrows its labels while the game stands still.
    engine::tween::DOSizeDeltaX(textRextTransform, width, 0.3f).SetUpdate(true);
}

void QL_OptionButtonContent::EventHoverMouse() {
    QL_UIMenuContent::EventHoverMouse();
    SetArrowAlpha(1);
    TweenLabelWidth(initialWidth - hoverOffset);
}

void QL_OptionButtonContent::EventExitMouse() {
    SetArrowAlpha(0);
    TweenLabelWidth(initialWidth);
}

void QL_OptionButtonContent::ButtonOnClickEvent() {
    if (moveOnHover) EventExitMouse();
}

void QL_OptionButtonContent::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    // Binding replaces earlier listeners, so binding a row again never makes one click act twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { QL_PlayButtonClickSound(); });
    button->onClick.AddListener(std::move(action));
}

void QL_OptionButtonContent::SetValueTerm(const std::string& term) {
    if (!textValue) return;
    if (auto* loc = textValue->GetComponent<engine::ui::LocalizedText>()) {
        loc->SetTerm(term);
        return;
    }
    textValue->text = QL_Static::localizer ? QL_Static::localizer->DirectLocalization(term) : term;
}
