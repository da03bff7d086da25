/*
 * Moves and zooms the main camera to a stage point, to a framing of everyone on stage, to the
 * brewing view and back to its start. Init comes first: it finds the camera and records the
 * starting position and size that the way back uses. CalculateBrewOffsetCamera must have run
 * before the brewing move for that move to have a sideways offset. The story moves pair a position
 * tween with ZoomCamera, which reports the end of both; the brewing moves start their own size
 * tween instead. Without a camera nothing moves, but waiting callbacks still run.
 */
#include "game/story/camera/QL_CameraManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweening.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/stage/QL_StageLinks.h"

using engine::Vector2;
using engine::Vector3;

// The result is the name ZoomOnPoint looks up on the stage, so these strings must match the names
// of the stage's points. A value outside the enum gives the middle.
const char* QL_CameraManager::PositionName(Position p) {
    switch (p) {
        case Position::MiddleLeft: return "MiddleLeft";
        case Position::MiddleRight: return "MiddleRight";
        case Position::Left: return "Left";
        case Position::Right: return "Right";
        case Position::OffscreenLeft: return "OffscreenLeft";
        case Position::OffscreenRight: return "OffscreenRight";
        case Position::Middle: return "Middle";
        case Position::StartingPos: return "StartingPos";
    }
    return "Middle";
}

// The unit depends on the projection: orthographic size or field of view. A size stored from here
// is only meaningful while the camera keeps the same projection.
float QL_CameraManager::CurrentSize() const {
    if (!gameCamera) return 0;
    return gameCamera->orthographic ? gameCamera->orthographicSize : gameCamera->fieldOfView;
}

void QL_CameraManager::SetSize(float size) {
    if (!gameCamera) return;
    if (gameCamera->orthographic)
        gameCamera->orthographicSize = size;
    else
        gameCamera->fieldOfView = size;
}

// Uses gameCamera unchecked; callers test it first.
engine::tween::TweenHandle QL_CameraManager::TweenSize(float size, float time) {
    return gameCamera->orthographic ? engine::tween::DOOrthoSize(gameCamera, size, time)
                                    : engine::tween::DOFieldOfView(gameCamera, size, time);
}

void QL_CameraManager::Init() {
    gameCamera = engine::Camera::main();
    if (!gameCamera) {
        engine::Log::Warning("camera: no main camera in the scene; the camera manager stays still");
        return;
    }
    startPos = gameCamera->transform().position();
    startSize = CurrentSize();
    cameraZoomSize = startSize;
}

// Measures how far the camera must shift for the brewing view, as the world distance between the
// view's centre and a point near its left side. With a safe area starting at 96 of 1920 pixels, f
// is 0.05 and the point lies at 0.275, so the offset is 0.225 of the view's width; with no notch
// it is 0.275. The result holds for the zoom at the time of the call.
void QL_CameraManager::CalculateBrewOffsetCamera() {
    if (!gameCamera) return;
    int width = engine::Screen::width();
    // A zero-wide screen (no window yet) counts as having no notch.
    float f = width > 0 ? engine::Screen::safeArea().x / static_cast<float>(width) : 0;
    // The distance from the camera to the plane z = 0. A perspective camera needs it, since the
    // width it sees grows with depth.
    float depth = std::fabs(gameCamera->transform().position().z);
    Vector3 middle = gameCamera->ViewportToWorldPoint({0.5f, 0.5f, depth});
    Vector3 side = gameCamera->ViewportToWorldPoint({f + 0.225f, 0.5f, depth});
    offsetBrewingCamera = {std::fabs(middle.x - side.x), 0};
}

void QL_CameraManager::ZoomCamera(float zoomSize, float time, std::function<void()> onComplate) {
    cameraZoomSize = zoomSize;
    // A callback replaces the clearing of setAutoCameraRunning, it does not add to it: a caller
    // that passes one takes over whatever must happen to that flag.
    auto done = [this, onComplate = std::move(onComplate)] {
        if (onComplate)
            onComplate();
        else
            setAutoCameraRunning = false;
    };
    if (!gameCamera) {
        done();
        return;
    }
    if (time == 0) {
        // An instant zoom still completes, so whoever waits on it moves on.
        SetSize(zoomSize);
        // Here the callback runs before ZoomCamera returns, and so before the lines that follow
        // the call in ZoomOnPoint, StaringPosView or MoveAndZoom.
        done();
        return;
    }
    TweenSize(zoomSize, time).OnComplete(std::move(done));
}

void QL_CameraManager::ZoomToChara(Position position, bool useCustomOffset, Vector2 customOffset, float tweenTime,
                                   bool useCustomtweenTime, bool isSuperZoom, std::function<void()> onComplate) {
    ZoomOnPoint(PositionName(position), useCustomOffset, customOffset, tweenTime, useCustomtweenTime, isSuperZoom,
                std::move(onComplate));
}

void QL_CameraManager::ZoomToChara(const std::string& position, bool useCustomOffset, Vector2 customOffset,
                                   float tweenTime, bool useCustomtweenTime, std::function<void()> onComplate) {
    ZoomOnPoint(position, useCustomOffset, customOffset, tweenTime, useCustomtweenTime, false, std::move(onComplate));
}

void QL_CameraManager::ZoomOnPoint(const std::string& name, bool useCustomOffset, Vector2 customOffset,
                                   float tweenTime, bool useCustomtweenTime, bool isSuperZoom,
                                   std::function<void()> onComplate) {
    // tweenTime counts only together with useCustomtweenTime; otherwise it is ignored in favour of
    // the default.
    float duration = useCustomtweenTime ? tweenTime : cameraDefaultTweenTime;
    cameraState = CameraState::Zoom;
    engine::GameObject* point = stage ? stage->GetPosition(name) : nullptr;
    // The callback still runs when the point is not found, so a command waiting for the zoom does
    // not hang. cameraState is Zoom by then even though the camera has not moved.
    if (!point || !gameCamera) {
        engine::Log::Warning("camera: no stage point '" + name + "' to zoom on; the camera stays");
        if (onComplate)
            onComplate();
        else
            setAutoCameraRunning = false;
        return;
    }
    float px = point->transform().localPosition.x;
    float dx = customOffset.x, dy = customOffset.y;
    if (!useCustomOffset) {
        // The character is pushed towards the screen edge on its own side, further when far out.
        float s = px < 0 ? 1.0f : -1.0f;
        // The threefold push applies only to distances above 1 and up to 3. With an offset of 0.5,
        // a point at -2 puts the camera at -2 + 3 * 0.5 = -0.5, while a point at 5 gets the single
        // push and puts it at 4.5.
        float k = std::fabs(px) > 1 && std::fabs(px) <= 3 ? 3.0f : 1.0f;
        dx = k * s * offsetZoomChara.x;
        dy = offsetZoomChara.y;
    }
    Vector3 target{px + dx, gameCamera->transform().position().y + dy, -10};
    engine::tween::DOLocalMove(gameCamera->transform(), target, duration);
    float size = gameCamera->orthographic
                     ? (isSuperZoom ? superZoomOrtographicDefaultValue : zoomOrthographicDefautValue)
                     : (isSuperZoom ? superZoomPerspectiveDefautValue : zoomPerspectiveDefautValue);
    // The size change runs for the same duration as the move above, so its completion stands for
    // both.
    ZoomCamera(size, duration, std::move(onComplate));
    if (blurPanel) blurPanel->SetActive(true);
    cameraVectorPostion = target;
}

void QL_CameraManager::StaringPosView(float tweenTime, bool useCustomValue, std::function<void()> onComplate) {
    // Without useCustomValue the way back takes one second, whatever tweenTime says.
    float time = useCustomValue ? tweenTime : 1.0f;
    if (gameCamera) {
        Vector3 target{startPos.x, startPos.y, -10};
        if (time == 0)
            gameCamera->transform().SetPosition(target);
        else
            engine::tween::DOLocalMove(gameCamera->transform(), target, time);
    }
    // Called even with no camera, since ZoomCamera then runs the callback at once.
    ZoomCamera(startSize, time, std::move(onComplate));
    if (blurPanel) blurPanel->SetActive(false);
    cameraState = CameraState::StartingPos;
    cameraVectorPostion = {0, 0, -10};
}

void QL_CameraManager::MoveAndZoom(CameraState state, Vector3 position, float zoomSize, float tweenTime,
                                   std::function<void()> onComplate) {
    cameraState = state;
    if (state == CameraState::StartingPos) {
        // No callback is passed on this path, so ZoomCamera clears setAutoCameraRunning itself
        // when the camera is back.
        StaringPosView(tweenTime, true, nullptr);
        return;
    }
    // The camera keeps its present height; position.y is used only when there is no camera to ask.
    Vector3 target{position.x, gameCamera ? gameCamera->transform().position().y : position.y, -10};
    if (gameCamera) {
        if (tweenTime == 0)
            gameCamera->transform().SetPosition(target);
        else
            engine::tween::DOLocalMove(gameCamera->transform(), target, tweenTime);
    }
    ZoomCamera(zoomSize, tweenTime, std::move(onComplate));
    cameraVectorPostion = target;
}

// Gives the point's world position. Both names pass through RemoveBlanks before they are compared.
// No stage or no match gives the zero vector, so a brewing move to an unknown point starts from x
// 0.
Vector3 QL_CameraManager::GetCameraPosition(const std::string& position) const {
    if (!stage) return {};
    const std::string wanted = PortraitSpineController::RemoveBlanks(position);
    for (engine::GameObject* p : stage->positions)
        if (p && p->IsAlive() && PortraitSpineController::RemoveBlanks(p->name) == wanted)
            return p->transform().position();
    return {};
}

void QL_CameraManager::MoveCameraBrewMode(bool isBrewMode, const std::string& position,
                                          std::function<void()> onComplete) {
    if (!gameCamera) {
        if (onComplete) onComplete();
        return;
    }
    float baseX = position.empty() ? gameCamera->transform().position().x : GetCameraPosition(position).x;
    // Entering adds the offset and leaving takes it off: with an offset of 5.5 and no named point,
    // a camera at x 2 goes to 7.5 and then back to 2. This relies on calls alternating between
    // entering and leaving.
    float s = isBrewMode ? 1.0f : -1.0f;
    Vector3 target{baseX + s * offsetBrewingCamera.x, gameCamera->transform().position().y + s * offsetBrewingCamera.y,
                   -10};
    if (isBrewMode) {
        // Read before the size tween starts, as MoveBackRoutine returns to this size. Entering
        // again while already zoomed would store the brewing size instead.
        startZoomBeforeBrewing = CurrentSize();
        engine::tween::DOLocalMove(gameCamera->transform(), target, cameraDefaultTweenTime);
        auto tween = TweenSize(gameCamera->orthographic ? zoomBrewingCamera : 23.0f, cameraDefaultTweenTime);
        if (onComplete) tween.OnComplete(std::move(onComplete));
        return;
    }
    // A return still under way is stopped first, so that it cannot start the next story block a
    // second time. The callback of the stopped return does not run.
    moveCameraBrewModeCorutine.Stop();
    moveCameraBrewModeCorutine = StartCoroutine(MoveBackRoutine(target, std::move(onComplete)));
}

engine::Routine QL_CameraManager::MoveBackRoutine(Vector3 target, std::function<void()> onComplete) {
    engine::tween::DOLocalMove(gameCamera->transform(), target, cameraDefaultTweenTime);
    auto size = TweenSize(startZoomBeforeBrewing, cameraDefaultTweenTime);
    // Move and size last equally long, so waiting for the size is enough for both. Only then does
    // the story go on, and onComplete comes after that.
    co_await size.WaitForCompletion();
    // The brewing command never continues its block: the story goes on from here, once the
    // camera is back. The endless mode has no story to go on with.
    if (QL_Static::currentScene != QL_Static::SCENE_ENDLESSMODE)
        if (QL_StageLinks* link = QL_StageLinks::current) link->ExecuteNextBlock();
    if (onComplete) onComplete();
}

// Frames the characters on stage by the points they occupy. One point is zoomed on directly; two
// or three are centred, close or wide depending on which points they are; four or more bring back
// the starting view. With nobody on stage the camera is left alone.
engine::Routine QL_CameraManager::SetAutoCamera() {
    std::vector<int> indices;
    if (stage) {
        const auto& spines = stage->CharactersSpineOnStage();
        const auto& plain = stage->CharactersOnStage();
        size_t n = std::max(spines.size(), plain.size());
        auto add = [&](engine::GameObject* point) {
            int index = stage->GetIndexPosition(point ? std::string_view(point->name) : std::string_view());
            // Each point counts once, so two portraits sharing a point are framed like one.
            if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
        };
        for (size_t i = 0; i < n; ++i) {
            if (i < spines.size() && spines[i]) add(spines[i]->SpineState().position);
            if (i < plain.size() && plain[i]) add(plain[i]->state.position);
        }
    }
    co_await engine::NextFrame{};
    // The pair and triple checks below compare against ascending indices, and front and back must
    // be the outermost ones.
    std::sort(indices.begin(), indices.end());
    size_t n = indices.size();
    if (n == 0 || !stage || !gameCamera) co_return;
    setAutoCameraRunning = true;
    auto pointName = [this](int index) {
        auto i = static_cast<size_t>(index);
        // A negative index turns into a huge size_t and fails this bound, giving an empty name
        // instead of a read outside the list.
        return i < stage->positions.size() && stage->positions[i] ? stage->positions[i]->name : std::string();
    };
    if (n == 1) {
        ZoomToChara(pointName(indices[0]), false, {0, 0}, cameraDefaultTweenTime, true,
                    [this] { OnComplateCameraMove(); });
        co_return;
    }
    // Stays as it is for four or more points; MoveAndZoom then returns to the starting view and
    // uses neither the x nor the size worked out below.
    CameraState state = CameraState::StartingPos;
    if (n == 2) {
        int a = indices[0], b = indices[1];
        // With a < b after sorting, the close view is chosen for pairs such as 1 and 2, 4 and 5,
        // or 2 and 4; pairs such as 1 and 4, or 2 and 3, get the wide one.
        bool zoom = (a > 3 && b > 3) || (a <= 2 && b < 3) || (a == 2 && b == 4);
        state = zoom ? CameraState::Zoom : CameraState::NormalView;
    } else if (n == 3) {
        bool zoom = indices == std::vector<int>{1, 2, 4} || indices == std::vector<int>{2, 4, 5};
        state = zoom ? CameraState::Zoom : CameraState::NormalView;
    }
    auto localX = [this](int index) {
        auto i = static_cast<size_t>(index);
        return i < stage->positions.size() && stage->positions[i] ? stage->positions[i]->transform().localPosition.x
                                                                  : 0.0f;
    };
    // Halfway between the outermost points: with x at -4 and 2 the camera goes to -1. A third
    // character between them does not shift it.
    float x = (localX(indices.front()) + localX(indices.back())) / 2;
    bool ortho = gameCamera->orthographic;
    float size = state == CameraState::Zoom ? (ortho ? zoomOrthographicDefautValue : zoomPerspectiveDefautValue)
                                            : (ortho ? normalOrthographicDefautValue : normalPerspectiveDefautValue);
    MoveAndZoom(state, {x, startPos.y, -10}, size, cameraDefaultTweenTime, [this] { OnComplateCameraMove(); });
}
