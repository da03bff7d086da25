/*
 * Turns stick tilt or right-button drag into a small offset of the camera rig. OnEnable finds the
 * camera, rig and input manager; Update then refreshes the height limits each frame, takes the
 * joystick or the mouse path, limits the target's y with ClampY and moves the rig towards it with
 * EaseRig. The joystick path returns early, so the mouse is not read while a joystick is the
 * current controller.
 */
#include "game/story/camera/QL_CameraMovementInput.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"

using engine::Vector2;
using engine::Vector3;

void QL_CameraMovementInput::OnEnable() {
    if (bound_) return;
    bound_ = true;
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!camObject && mainCamera) camObject = mainCamera->gameObject()->Parent();
    if (!controllerManager) controllerManager = QL_ControllerInputManager::Instance();
    screenRsolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float QL_CameraMovementInput::ClampY(float y, float minY, float maxY, bool atBound) const {
    float camY = mainCamera ? mainCamera->transform().localPosition.y : 0;
    // With the camera at local y -0.1 and a target of 0.2, the total 0.1 passes a maximum of
    // -0.04, so the rig gets 0.06 and the sum lands on the limit.
    float total = y + camY;
    if (atBound ? total <= minY : total < minY) return minY - camY;
    if (atBound ? total >= maxY : total > maxY) return maxY - camY;
    return y;
}

void QL_CameraMovementInput::EaseRig(Vector3 target, float speed) {
    Vector3& p = camObject->transform().localPosition;
    p = {engine::Lerp(p.x, target.x, speed), engine::Lerp(p.y, target.y, speed), 0};
}

void QL_CameraMovementInput::Update() {
    if (!mainCamera || !camObject || !camObject->IsAlive()) return;
    float size = mainCamera->orthographicSize;
    if (size != lastCameraSize) {
        // Limits move away from zero as the view narrows: at size 1.7 against a reference of 2 the
        // factor is 1.3, so -0.25 becomes -0.325.
        calculatedMinY = defaultMinY * (1 + refrenceCameraSize - size);
        calculatedMaxY = defaultMaxY * (1 + refrenceCameraSize - size);
        lastCameraSize = size;
    }
    if (controllerManager && controllerManager->IsAlive() &&
        controllerManager->currentTypeController == QL_ControllerInputManager::ControllerType::JOYSTICK) {
        Vector2 v = controllerManager->playerActions ? controllerManager->playerActions->RSStick.Value() : Vector2();
        // A centred stick skips the clamp below, since a negative maximum could otherwise hold the
        // rig under its rest position of 0.
        Vector3 target{v.x * offsetMultiplier.x, v.y * offsetMultiplier.y, 0};
        if (!(v == Vector2()))
            target.y = ClampY(target.y, defaultMinY * (3 - size), defaultMaxY * (3 - size), true);
        EaseRig(target, joystickSmoothCameraSpeed);
        return;
    }
    if (engine::Input::GetMouseButtonDown(1) && firstInput) {
        Vector2 m = engine::Input::mousePosition();
        // The drag is measured from the press point, so holding the mouse still keeps the rig's
        // target.
        lastPosMouse = {m.x, m.y, 0};
        firstInput = false;
    }
    if (engine::Input::GetMouseButton(1)) {
        Vector2 m = engine::Input::mousePosition();
        // No window size yet: no drag rather than a division by zero.
        Vector2 d = screenRsolution.x > 0 && screenRsolution.y > 0
                        ? Vector2{(m.x - lastPosMouse.x) / screenRsolution.x * offsetMultiplier.x,
                                  (m.y - lastPosMouse.y) / screenRsolution.y * offsetMultiplier.y}
                        : Vector2();
        Vector3 target = defaultPos;
        if (!(d == Vector2())) target = {d.x, ClampY(d.y, calculatedMinY, calculatedMaxY, false), 0};
        EaseRig(target, mouseSmoothCameraSpeed);
    } else if (engine::Input::GetMouseButtonUp(1)) {
        engine::tween::DOLocalMove(camObject->transform(), defaultPos, 0.9f);
        firstInput = true;
    }
}
