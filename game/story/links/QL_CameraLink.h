#pragma once
// What the story controller asks of the in-game camera. The camera installs its own link when it
// exists; without one the default acts at once (a move "arrives" immediately).
#include <functional>
#include <string>

#include "engine/core/Math.h"

class QL_CameraLink {
public:
    virtual ~QL_CameraLink() = default;
    virtual void Init() {}
    virtual void CalculateBrewOffsetCamera() {}
    // Into or out of the brewing view; onComplete runs when the camera has arrived.
    virtual void MoveCameraBrewMode(bool /*isBrewMode*/, const std::string& /*position*/,
                                    std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    virtual void MoveAndZoom(int /*cameraState*/, engine::Vector3 /*position*/, float /*zoomSize*/) {}
    virtual int cameraState() const { return 0; }
    virtual engine::Vector3 cameraVectorPostion() const { return {}; }
    virtual float cameraZoomSize() const { return 0; }
    virtual float startZoomBeforeBrewing() const { return 0; }
    virtual void SetStartZoomBeforeBrewing(float) {}
};
