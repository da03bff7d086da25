/*
 * Keeps the list of enabled cameras, converts points between world, viewport and screen space, and
 * records screen clears. Enabling a camera puts it on a shared list and hooks its rendering into
 * the frame's render phase; disabling undoes both. Screen conversions go through viewport space,
 * so the projection itself is written only in the two world/viewport methods. While a camera
 * renders it is marked as the current one, which is how a clear knows whose viewport to log.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Kept in the order of enabling, which decides the winner in main() when several cameras carry the
// tag.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
std::vector<Camera::ClearRecord>& Clears() {
    static std::vector<Camera::ClearRecord> log;
    return log;
}
Camera* rendering = nullptr;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->IsAlive() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

Camera* Camera::Find(std::string_view objectName) {
    GameObject* go = FindGameObject(objectName);
    return go ? go->GetComponent<Camera>() : nullptr;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
    // The hook captures this, so OnDisable has to remove it before the camera goes away.
    hook_ = Engine::AddHook(FramePhase::Render, [this] {
        if (IsAlive() && isActiveAndEnabled()) Render();
    });
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
    Engine::RemoveHook(hook_);
    hook_ = 0;
}

float Camera::TargetWidth() const {
    return static_cast<float>(targetTexture && targetTexture->width > 0 ? targetTexture->width : Screen::width());
}
float Camera::TargetHeight() const {
    return static_cast<float>(targetTexture && targetTexture->height > 0 ? targetTexture->height : Screen::height());
}

// The floor of one pixel keeps aspect() and ScreenToViewportPoint from dividing by zero when the
// rect is empty.
float Camera::pixelWidth() const { return std::max(1.0f, TargetWidth() * rect.width); }
float Camera::pixelHeight() const { return std::max(1.0f, TargetHeight() * rect.height); }
float Camera::aspect() const { return pixelWidth() / pixelHeight(); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 pos = const_cast<Camera*>(this)->transform().position();
    // With size 5 and aspect 2, halfH is 5 and halfW 10, so viewport x = 1 lands 10 units right of
    // the camera. In perspective both grow with v.z, and at v.z = 0 every point falls on the
    // camera's x and y.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad) * v.z;
    float halfW = halfH * aspect();
    return {pos.x + (v.x - 0.5f) * 2 * halfW, pos.y + (v.y - 0.5f) * 2 * halfH, pos.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 pos = const_cast<Camera*>(this)->transform().position();
    float dz = w.z - pos.z;
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad) * dz;
    // A perspective point level with the camera gives a zero half height, which would divide by
    // zero below.
    if (std::fabs(halfH) < 1e-6f) halfH = 1e-6f;
    float halfW = halfH * aspect();
    return {(w.x - pos.x) / (2 * halfW) + 0.5f, (w.y - pos.y) / (2 * halfH) + 0.5f, dz};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {(s.x - rect.x * TargetWidth()) / pixelWidth(), (s.y - rect.y * TargetHeight()) / pixelHeight(), s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 v = WorldToViewportPoint(w);
    return {v.x * pixelWidth() + rect.x * TargetWidth(), v.y * pixelHeight() + rect.y * TargetHeight(), v.z};
}

void Camera::Render() {
    // Restored at the end, so a Render started inside a pre-cull handler hands the outer camera
    // back.
    Camera* previous = rendering;
    rendering = this;
    for (auto& c : gameObject()->Components())
        if (auto* h = dynamic_cast<CameraPreCullHandler*>(c.get()))
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive() && b->isActiveAndEnabled()) h->OnPreCull();
    ++renderedFrames_;
    rendering = previous;
}

void Camera::GLClear(bool clearDepth, bool clearColor, Color color) {
    Rect vp = rendering ? rendering->rect : Rect{0, 0, 1, 1};
    auto& log = Clears();
    if (log.size() >= 64) log.erase(log.begin());  // a short history is all tests read
    log.push_back({vp, color, clearDepth, clearColor});
}

const std::vector<Camera::ClearRecord>& Camera::clearLog() { return Clears(); }
void Camera::ResetClearLog() { Clears().clear(); }

}  // namespace engine
