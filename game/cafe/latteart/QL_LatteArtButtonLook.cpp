/*
 * Polls the animator's state name and repaints the button only when the look changes. A missing
 * animator or an unlisted state name counts as the normal look.
 */
#include "game/cafe/latteart/QL_LatteArtButtonLook.h"

#include "engine/skeletal/Animator.h"

void QL_LatteArtButtonLook::Apply() {
    const std::string_view state = animator ? animator->CurrentStateName() : std::string_view{};
    const Look look = state == "Highlighted"      ? Look::Highlighted
                      : state == "NormalJoystick" ? Look::Pad
                                                  : Look::Normal;
    // shown_ starts as Unset, which no state maps to, so the first call always paints.
    if (look == shown_) return;
    shown_ = look;
    if (face) face->color = look == Look::Highlighted ? highlightedColor : normalColor;
    if (padBadge) padBadge->SetActive(look == Look::Pad);
    if (label) label->SetAnchoredPosition({look == Look::Pad && padBadge ? labelShiftWithBadge : 0, 0});
}
