#pragma once
// The cafe's main camera: zooms on a character's stage point, frames everyone on stage,
// returns to the starting view, shifts sideways while a drink is brewed and, when brewing
// ends, moves back and lets the story run the block the served drink chose.
#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class PortraitSpineController;

class QL_CameraManager : public engine::Behaviour {
public:
    // Stage points; each value's name is the name of the point on the stage.
    enum class Position : int {
        MiddleLeft = 0, MiddleRight = 1, Left = 2, Right = 3, OffscreenLeft = 4, OffscreenRight = 5,
        Middle = 6, StartingPos = 7
    };
    enum class CameraState : int { NormalView = 0, Zoom = 1, StartingPos = 2, CustomZoom = 3 };
    static const char* PositionName(Position p);

    engine::Vector3 startPos;
    float startSize = 0;
    engine::Camera* gameCamera = nullptr;
    PortraitSpineController* stage = nullptr;
    engine::GameObject* blurPanel = nullptr;
    float cameraZoomSize = 0;
    CameraState cameraState = CameraState::NormalView;
    engine::Vector3 cameraVectorPostion;
    float zoomBrewingCamera = 1.7f;
    engine::Vector2 offsetZoomChara{0.25f, 0};
    engine::Vector2 offsetBrewingCamera{2, 0};
    float superZoomPerspectiveDefautValue = 10;
    float zoomPerspectiveDefautValue = 18;
    float normalPerspectiveDefautValue = 23;
    float superZoomOrtographicDefaultValue = 1.4f;
    float zoomOrthographicDefautValue = 1.7f;
    float normalOrthographicDefautValue = 2;
    float cameraDefaultTweenTime = 1.2f;
    float startZoomBeforeBrewing = 0;
    engine::RoutineHandle moveCameraBrewModeCorutine;
    bool setAutoCameraRunning = false;

    void Init();
    void CalculateBrewOffsetCamera();
    void ZoomToChara(Position position, bool useCustomOffset, engine::Vector2 customOffset, float tweenTime,
                     bool useCustomtweenTime, bool isSuperZoom, std::function<void()> onComplate);
    void ZoomToChara(const std::string& position, bool useCustomOffset, engine::Vector2 customOffset, float tweenTime,
                     bool useCustomtweenTime, std::function<void()> onComplate);
    void ZoomCamera(float zoomSize, float time, std::function<void()> onComplate);
    void StaringPosView(float tweenTime, bool useCustomValue, std::function<void()> onComplate);
    void MoveAndZoom(CameraState state, engine::Vector3 position, float zoomSize, float tweenTime,
                     std::function<void()> onComplate);
    void MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete);
    engine::Vector3 GetCameraPosition(const std::string& position) const;
    engine::Routine SetAutoCamera();
    bool GetSetAutoCameraStatus() const { return setAutoCameraRunning; }
    void OnComplateCameraMove() { setAutoCameraRunning = false; }

    // The camera's size: orthographic size or field of view.
    float CurrentSize() const;

private:
    void ZoomOnPoint(const std::string& name, bool useCustomOffset, engine::Vector2 customOffset, float tweenTime,
                     bool useCustomtweenTime, bool isSuperZoom, std::function<void()> onComplate);
    void SetSize(float size);
    engine::tween::TweenHandle TweenSize(float size, float time);
    engine::Routine MoveBackRoutine(engine::Vector3 target, std::function<void()> onComplete);
};
