/*
 * Turns the held draw input into an etching stroke: each frame's point sets the brush heading,
 * size and push, then moves the tool and switches its actor on. The base class's UpdateFunction
 * calls Action with the new point and stores it in lastMousePosition only afterwards, so in here
 * that field still holds the previous point. Results go out through the shared influence record
 * and the actor's transform.
 */
#include "game/cafe/latteart/EtchLatteArt.h"

#include <algorithm>
#include <cmath>

#include "engine/gpu/GpuMath.h"
#include "game/core/input/QL_ControllerInputManager.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
}

void EtchLatteArt::OnEnable() {
    // Read before the base call, which sets firstEnableDone_.
    const bool first = !firstEnableDone_;
    LatteArtTools::OnEnable();
    if (first) SetLiquidColor(liquidColor);
}

void EtchLatteArt::Action(engine::Vector3 point, float elapsedTime) {
    LatteArtTools::Action(point, elapsedTime);
    if (GetInputButton()) SmudgeatteArt(point);
    else if (GetInputButtonUp()) SetActorOn(false);
}

void EtchLatteArt::SmudgeatteArt(engine::Vector3 point) {
    if (influence) {
        // A held but still pointer zeroes size and push, so resting on a spot leaves the brush
        // without effect there.
        if (!(point == lastMousePosition)) {
            CalculateAngle(point);
            influence->collisionSize = initBrushSize;
            influence->velocitySize = initBrushSize;
            influence->moveVelocityMultiplier = 0.1f;
            influence->velocityStrength = 0.1f;
        } else {
            influence->collisionSize = 0;
            influence->velocitySize = 0;
            influence->moveVelocityMultiplier = 0;
            influence->velocityStrength = 0;
        }
    }
    MoveTo(point);
    // SetLiquidColor writes a colour with its own alpha into the shared record, so alpha is
    // cleared on each stroke frame.
    if (influence) influence->colorValue.a = 0;
    SetActorOn(true);
}

void EtchLatteArt::CalculateBildUp(float delta) {
    buildUp = std::max(initBrushSize, buildUp - delta);
    if (!influence) return;
    influence->colorSize = buildUp * colorMult;
    influence->collisionSize = buildUp * collisionMult;
    influence->velocitySize = buildUp * velocityMult;
}

void EtchLatteArt::ResetRotation() { SetHeading(defaultRotation); }

void EtchLatteArt::CalculateAngle(engine::Vector3 point) {
    if (UsingPad()) CalculateAnglejoystick();
    else CalculateAngleMouse(point);
}

void EtchLatteArt::CalculateAnglejoystick() {
    auto* input = controllerInputManager ? controllerInputManager : QL_ControllerInputManager::Instance();
    engine::Vector2 stick = input && input->playerActions ? input->playerActions->LSStick.Value() : engine::Vector2{};
    SetHeading(StickHeading(stick.x, stick.y));
}

void EtchLatteArt::CalculateAngleMouse(engine::Vector3 point) {
    const engine::Vector3 d = point - lastMousePosition;
    const float h = StrokeHeading(d.x, d.z);
    const engine::Vector3 e = actor ? actor->transform().localEulerAngles : transform().localEulerAngles;
    // With x and z at 0 the compared component is sin(heading / 2): from heading 0, a stroke at 30
    // gives 0.26 and is ignored at the default 0.3, one at 40 gives 0.34 and turns the brush.
    const float now = engine::gpu::Quaternion::Euler(e.x, e.y, e.z).y;
    const float next = engine::gpu::Quaternion::Euler(e.x, h, e.z).y;
    // Both are quaternion components in -1..1, so their shortest angular difference is their
    // plain difference; small wobbles of the stroke leave the heading alone.
    if (std::fabs(next - now) >= etchTreshold) SetHeading(h);
}

// One continuous rule for every direction: straight along +z is 0, along +x 90.
float EtchLatteArt::StrokeHeading(float dx, float dz) { return std::atan2(dx, dz) * kRadToDeg; }

float EtchLatteArt::StickHeading(float x, float y) {
    if (std::fabs(x) <= 1e-7f && std::fabs(y) <= 1e-7f) return 0;
    // x goes first so that up is 0; left (-1, 0) gives -90, returned as 270.
    float a = std::atan2(x, y) * kRadToDeg;
    if (a < 0) a += 360;
    return a;
}

void EtchLatteArt::SetHeading(float degrees) {
    engine::Transform& t = actor ? actor->transform() : transform();
    t.localEulerAngles.y = degrees;
}
