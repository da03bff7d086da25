/*
 * Turns the cup while the handle is held: OnButtonDown and OnButtonUp set isClicking, and Update
 * passes the current angle to the manager on each frame in between.
 */
#include "game/cafe/latteart/QL_LookToMouse.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/cafe/latteart/LatteArtManager.h"

void QL_LookToMouse::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    isClicking = false;
}

float QL_LookToMouse::HandleAngle(engine::Vector2 handle, engine::Vector2 pointer) {
    // A pointer straight below the handle gives atan2 90 degrees, hence 0; one straight to its
    // left gives 0, hence -90.
    return std::atan2(handle.y - pointer.y, handle.x - pointer.x) * 57.29578f - 90;
}

void QL_LookToMouse::Update() {
    if (!isClicking || !latteArtManager) return;
    const engine::Vector3 at = transform().position();
    latteArtManager->RotateFluidSimObject(HandleAngle({at.x, at.y}, engine::Input::mousePosition()));
}

void QL_LookToMouse::OnButtonDown() {
    isClicking = true;
    // While the handle is held the cup image takes no pointer hits, so the drag cannot also land
    // on it; the release turns them back on.
    LetImageReceiveHits(false);
}

void QL_LookToMouse::OnButtonUp() {
    isClicking = false;
    LetImageReceiveHits(true);
}

void QL_LookToMouse::LetImageReceiveHits(bool on) {
    if (latteArtManager && latteArtManager->latteArtRawImage) latteArtManager->latteArtRawImage->raycastTarget = on;
}
