/*
 * Chooses the icon set for the device in use and shows one picture from it per hint.
 * ChangeTypeControllerIcon fills the active set, and hints read it through the manager on their
 * first enable and again on each InputChangedFunction signal. The set must change before the
 * signal goes out, or hints redraw the old pictures.
 */
#include "game/core/input/QL_ControllerInputIcon.h"

#include "engine/ui/Graphic.h"
#include "game/core/input/QL_ControllerInputManager.h"

const QL_ControllerInputIcon::ControllerIcon& QL_ControllerInputIcon::SetFor(int controllerType,
                                                                              engine::DeviceStyle style) const {
    // Tested before the style, so a keyboard gets pc whatever style comes with it.
    if (controllerType == static_cast<int>(QL_ControllerInputManager::ControllerType::KEYBOARD)) return pc;
    switch (style) {
        // A PlayStation 5 pad has the same four shapes on its face buttons.
        case engine::DeviceStyle::PlayStation3:
        case engine::DeviceStyle::PlayStation4:
        case engine::DeviceStyle::PlayStation5: return ps4;
        case engine::DeviceStyle::NintendoSwitch: return nintendoSwitch;
        default: return xboxOne;
    }
}

void QL_ControllerInputIcon::ChangeTypeControllerIcon(int controllerType, engine::DeviceStyle style) {
    // This copies the set, so pictures put into ps4 or another set later show only after the next
    // call.
    contollerIcon = SetFor(controllerType, style);
}

std::shared_ptr<engine::Sprite> QL_ControllerInputIcon::GetIconButton(Buttontype type) const {
    int i = static_cast<int>(type);
    // A type outside 0 to 15 gives null, as does an unfilled slot; AssignIcon hides the image for
    // both.
    if (i < 0 || i >= kButtonTypeCount) return nullptr;
    return contollerIcon.pictures[static_cast<size_t>(i)];
}

void QL_ControllerInputIconButtonComponent::OnEnable() {
    // The subscription outlives disabling and ends in OnDestroy; adding one per enable would
    // redraw the hint several times per device change.
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    if (!buttonIconImage) buttonIconImage = gameObject()->GetComponent<engine::ui::Image>();
    contollerManager = QL_ControllerInputManager::Instance();
    if (contollerManager)
        subscription_ = contollerManager->InputChangedFunction.Add(
            [this](engine::DeviceStyle) { AssignIcon(buttontype); });
    AssignIcon(buttontype);
}

void QL_ControllerInputIconButtonComponent::OnDestroy() {
    // The manager may already be gone at shutdown; a scene change has emptied its list anyway.
    if (subscription_ && contollerManager) contollerManager->InputChangedFunction.Remove(subscription_);
    subscription_ = 0;
}

// Draws the given type without storing it, so the next device change returns to buttontype.
void QL_ControllerInputIconButtonComponent::AssignIcon(QL_ControllerInputIcon::Buttontype type) {
    std::shared_ptr<engine::Sprite> picture;
    if (contollerManager && contollerManager->controllerInputIcon)
        picture = contollerManager->controllerInputIcon->GetIconButton(type);
    engine::ui::Image* image = buttonIconImage.get();
    if (!image) return;
    if (!picture) {
        image->sprite = nullptr;
        image->SetEnabled(false);
        return;
    }
    image->sprite = picture;
    image->preserveAspect = true;
    // An earlier call without a picture may have switched the image off.
    image->SetEnabled(true);
}
