/*
 * Runs one camera move for a story block and decides when the block goes on. ReadParameters checks
 * the arguments and fills the fields, OnEnter hands the move to the camera manager, and
 * WaitUntilFinished counts down before calling Continue. The wait is a timer of its own and never
 * asks the camera whether it has arrived. Without a camera the move is skipped, but the block
 * still goes on.
 */
#include "game/story/camera/QL_CameraZoomCommand.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/narrative/CommandFactory.h"
#include "game/story/stage/QL_StageLinks.h"

namespace {
engine::narrative::RegisterCommand<QL_CameraZoomCommand> reg("QL_CameraZoomCommand");
constexpr QL_CameraZoomCommand::Camera kCameras[] = {
    QL_CameraZoomCommand::Camera::SetAutoCamera, QL_CameraZoomCommand::Camera::Zoom,
    QL_CameraZoomCommand::Camera::StartingPos, QL_CameraZoomCommand::Camera::SuperZoom};
}  // namespace

const char* QL_CameraZoomCommand::CameraName(Camera c) {
    switch (c) {
        case Camera::SetAutoCamera: return "SetAutoCamera";
        case Camera::Zoom: return "Zoom";
        case Camera::StartingPos: return "StartingPos";
        case Camera::SuperZoom: return "SuperZoom";
    }
    return "SetAutoCamera";
}

void QL_CameraZoomCommand::OnEnter() {
    QL_StageLinks* link = QL_StageLinks::current;
    QL_CameraManager* camera = link && link->HasGameManager() ? link->cameraManager() : nullptr;
    if (camera) {
        switch (type) {
            case Camera::SetAutoCamera: camera->StartCoroutine(camera->SetAutoCamera()); break;
            case Camera::Zoom:
            case Camera::SuperZoom:
                camera->ZoomToChara(postion, useCustomOffset, customOffset, tweenTime, useCustomtweenTime,
                                    type == Camera::SuperZoom, nullptr);
                break;
            case Camera::StartingPos: camera->StaringPosView(tweenTime, useCustomtweenTime, nullptr); break;
        }
    }
    if (!waitUntilFinish) {
        Continue();
        return;
    }
    // A flat second unless told otherwise, though a default zoom takes 1.2 s.
    StartCoroutine(WaitUntilFinished(useCustomtweenTime ? tweenTime : 1.0f, [this] { OnComplate(); }));
}

engine::Routine QL_CameraZoomCommand::WaitUntilFinished(float duration, std::function<void()> completion) {
    // A duration of 0 skips the loop, but the block still goes on no sooner than the end of the
    // frame.
    while (duration > 0) {
        co_await engine::NextFrame{};
        duration -= engine::Time::deltaTime();
    }
    co_await engine::EndOfFrame{};
    if (completion) completion();
    Continue();
}

std::string QL_CameraZoomCommand::GetSummary() const {
    std::string s = std::string(CameraName(type)) + " ";
    if (type == Camera::Zoom || type == Camera::SuperZoom) s += QL_CameraManager::PositionName(postion);
    return s;
}

void QL_CameraZoomCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    std::string t = args.RequireString("camera");
    bool found = false;
    for (Camera c : kCameras)
        if (t == CameraName(c)) {
            type = c;
            found = true;
        }
    // An empty name keeps the type already set and adds no error here.
    if (!found && !t.empty()) args.Error("parameter 'camera' must be SetAutoCamera, Zoom, StartingPos or SuperZoom");
    std::string p = args.String("position", "Middle");
    found = false;
    // Walks the enum by number, so its values must stay without gaps and StartingPos must stay the
    // last.
    for (int i = 0; i <= static_cast<int>(QL_CameraManager::Position::StartingPos); ++i) {
        auto pos = static_cast<QL_CameraManager::Position>(i);
        if (p == QL_CameraManager::PositionName(pos)) {
            postion = pos;
            found = true;
        }
    }
    if (!found) args.Error("parameter 'position' must name a stage point (MiddleLeft, MiddleRight, Left, Right, "
                           "OffscreenLeft, OffscreenRight, Middle or StartingPos)");
    useCustomtweenTime = args.Has("tweenTime");
    tweenTime = args.Float("tweenTime", 0);
    // Written as a negated test so that NaN fails it too; infinity is caught apart, as the
    // countdown would never reach 0. A refused time falls back to the default timing.
    if (!(tweenTime >= 0) || !std::isfinite(tweenTime)) {
        args.Error("parameter 'tweenTime' must be 0 or more seconds");
        tweenTime = 0;
        useCustomtweenTime = false;
    }
    // One offset alone is enough to switch the custom offset on; the other then counts as 0.
    useCustomOffset = args.Has("offsetX") || args.Has("offsetY");
    customOffset = {args.Float("offsetX", 0), args.Float("offsetY", 0)};
    waitUntilFinish = args.Bool("waitUntilFinish", true);
}
