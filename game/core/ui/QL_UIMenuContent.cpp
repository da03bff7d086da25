/*
 * Forwards a hovered row's index to the one menu cursor handler that all rows share, as long as
 * the handler's owner is alive.
 */
#include "game/core/ui/QL_UIMenuContent.h"

#include "game/core/ui/QL_Button.h"

void QL_UIMenuContent::EventHoverMouse() {
    QL_PlayButtonHoverSound();
    if (menuCursorHandler_ && !menuCursorOwner_.expired()) menuCursorHandler_(arrayIdx);
}

void QL_UIMenuContent::SetMenuCursorHandler(const engine::Object* owner, std::function<void(int)> handler) {
    // A null owner clears both fields, so no handler stays without an owner.
    menuCursorHandler_ = owner ? std::move(handler) : nullptr;
    menuCursorOwner_ = owner ? owner->AliveToken() : std::weak_ptr<char>();
}

void QL_UIMenuContent::ClearMenuCursorHandler() {
    menuCursorHandler_ = nullptr;
    menuCursorOwner_.reset();
}
