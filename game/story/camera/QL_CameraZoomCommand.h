#pragma once
// The flowcharts' camera command: frame everyone on stage, zoom (or super-zoom) on a stage
// point, or go back to the starting view; it may wait before its block goes on.
#include <string>

#include "engine/narrative/Command.h"
#include "game/story/camera/QL_CameraManager.h"

class QL_CameraZoomCommand : public engine::narrative::Command {
public:
    enum class Camera : int { SetAutoCamera = 0, Zoom = 1, StartingPos = 2, SuperZoom = 3 };

    Camera type = Camera::SetAutoCamera;
    QL_CameraManager::Position postion = QL_CameraManager::Position::Middle;
    bool useCustomtweenTime = false;
    float tweenTime = 0;
    bool useCustomOffset = false;
    engine::Vector2 customOffset;
    bool waitUntilFinish = true;

    Camera& _CameraType() { return type; }
    QL_CameraManager::Position& _Postion() { return postion; }
    bool& _UseCustomOffset() { return useCustomOffset; }
    engine::Vector2& _CustomOffset() { return customOffset; }

    void OnEnter() override;
    std::string GetSummary() const override;
    void ReadParameters(engine::narrative::CommandArgs& args) override;

    static const char* CameraName(Camera c);

protected:
    virtual engine::Routine WaitUntilFinished(float duration, std::function<void()> completion);
    void OnComplate() {}
};
