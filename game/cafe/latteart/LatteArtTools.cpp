/*
 * Gives drawing tools their shared frame step: a point on the cup goes to Action, a point off it
 * switches the influence actor off. Awake must find the actor first, since colour and on/off
 * changes go through it and its influence record. Derived tools override Action and the input
 * queries, and use the protected helpers to move and switch.
 */
#include "game/cafe/latteart/LatteArtTools.h"

#include "engine/input/Input.h"
#include "game/core/input/QL_ControllerInputManager.h"

void LatteArtTools::Awake() {
    actor = gameObject()->GetComponentInParent<FluidSimInfluenceActor>();
    // The record is shared with the actor, so later writes reach it; without an actor both stay
    // null and the helpers skip them.
    influence = actor ? actor->fluidDetails : nullptr;
    controllerInputManager = QL_ControllerInputManager::Instance();
    // A first stroke measures its movement from where the tool stands, not from an unset point.
    lastMousePosition = transform().position();
}

void LatteArtTools::OnEnable() {
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    SetLiquidColor(liquidColor);
    SetActorOn(false);
}

void LatteArtTools::UpdateFunction(engine::Vector3 point, float elapsedTime) {
    if (point == OutsideCup()) {
        DisableFluidActor();
        return;
    }
    Action(point, elapsedTime);
    // Stored after Action, which needs the previous point; off the cup it keeps the last point on
    // it.
    lastMousePosition = point;
}

void LatteArtTools::Action(engine::Vector3, float) {
    if (!isFirstStart) return;
    SetActorOn(false);
    isFirstStart = false;
}

void LatteArtTools::DisableFluidActor() { SetActorOn(false); }

void LatteArtTools::SetLiquidColor(engine::Color color) {
    liquidColor = color;
    if (influence) influence->colorValue = color;
}

bool LatteArtTools::UsingPad() const {
    auto* input = controllerInputManager ? controllerInputManager : QL_ControllerInputManager::Instance();
    return input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
}

namespace {
const engine::PlayerAction* RightTrigger(const QL_ControllerInputManager* input) {
    // Covers a tool that woke before the input manager existed and so cached null.
    if (!input) input = QL_ControllerInputManager::Instance();
    return input && input->playerActions ? &input->playerActions->RTButton : nullptr;
}
}  // namespace

bool LatteArtTools::DrawHeld() const {
    const engine::PlayerAction* rt = RightTrigger(controllerInputManager);
    return engine::Input::GetMouseButton(0) || (rt && rt->IsPressed());
}

bool LatteArtTools::DrawReleased() const {
    const engine::PlayerAction* rt = RightTrigger(controllerInputManager);
    return engine::Input::GetMouseButtonUp(0) || (rt && rt->WasReleased());
}

float LatteArtTools::TriggerValue() const {
    const engine::PlayerAction* rt = RightTrigger(controllerInputManager);
    return rt ? rt->RawValue() : 0.0f;
}

void LatteArtTools::SetActorOn(bool on) {
    if (actor) actor->SetEnabled(on);
}

void LatteArtTools::MoveTo(engine::Vector3 point) { transform().SetPosition(point); }
