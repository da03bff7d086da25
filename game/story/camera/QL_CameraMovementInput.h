#pragma once
// Lets the player look around the cafe a little: the camera rig follows the right mouse
// button's drag or the right stick, within a few hundredths of a unit up and down, and eases
// back when let go.
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

class QL_ControllerInputManager;

class QL_CameraMovementInput : public engine::Behaviour {
public:
    engine::GameObject* camObject = nullptr;  // the rig; by default the main camera's parent
    float mouseSmoothCameraSpeed = 0.125f;
    float joystickSmoothCameraSpeed = 0.06f;
    float defaultMinY = -0.25f;
    float defaultMaxY = -0.04f;
    engine::Vector2 offsetMultiplier{1, 1};
    engine::Vector3 defaultPos{0, 0, 0};
    QL_ControllerInputManager* controllerManager = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Vector3 lastPosMouse;
    bool firstInput = true;
    float refrenceCameraSize = 2;
    float lastCameraSize = 0;
    float calculatedMinY = 0;
    float calculatedMaxY = 0;
    engine::Vector2 screenRsolution;

    void OnEnable() override;
    void Update() override;

private:
    // y of a target so that y + the camera's local y stays within [minY, maxY].
    float ClampY(float y, float minY, float maxY, bool atBound) const;
    void EaseRig(engine::Vector3 target, float speed);
    bool bound_ = false;
};
