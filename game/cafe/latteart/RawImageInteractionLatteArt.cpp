#include "game/cafe/latteart/RawImageInteractionLatteArt.h"

#include "engine/input/Input.h"

void RawImageInteractionLatteArt::OnPointerDown(const engine::ui::PointerEventData& e) {
    if (e.button == 0) pressedHere_ = true;
}

void RawImageInteractionLatteArt::OnPointerUp(const engine::ui::PointerEventData& e) {
    if (e.button == 0) pressedHere_ = false;
}

void RawImageInteractionLatteArt::Update() {
    // A press the UI forgot without its release (the cursor locked for a pad) ends here.
    if (!engine::Input::GetMouseButton(0)) pressedHere_ = false;
}

bool RawImageInteractionLatteArt::HeldFromElsewhere() const { return engine::Input::GetMouseButton(0) && !pressedHere_; }
