#pragma once
// Cameras as the game reads and writes them. Headless nothing is drawn: each enabled camera
// "renders" in the render phase, which runs its pre-cull handlers and records screen clears.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"

namespace engine {

// A behaviour on a camera's object that wants a call before the camera culls.
class CameraPreCullHandler {
public:
    virtual ~CameraPreCullHandler() = default;
    virtual void OnPreCull() = 0;
};

class Camera : public Behaviour {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float depth = 0;
    Rect rect{0, 0, 1, 1};  // viewport, normalised
    Color backgroundColor{0, 0, 0, 1};
    // Drawn into this texture instead of onto the screen; the viewport and the pixel sizes are
    // then the texture's.
    std::shared_ptr<Texture> targetTexture;
    // The layers it draws: bit n set draws objects of layer n.
    uint32_t cullingMask = ~0u;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

    // The first enabled camera tagged "MainCamera", else none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();
    // The camera on the active object of that name, else none.
    static Camera* Find(std::string_view objectName);

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;  // z: distance for perspective
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // Renders now (headless: pre-cull handlers, then counts the frame).
    void Render();
    uint64_t renderedFrames() const { return renderedFrames_; }

    // Clears the screen area of the camera rendering now (headless: recorded).
    struct ClearRecord {
        Rect viewport;
        Color color;
        bool depth = false, colour = false;
    };
    static void GLClear(bool clearDepth, bool clearColor, Color color);
    static const std::vector<ClearRecord>& clearLog();
    static void ResetClearLog();

    void OnEnable() override;
    void OnDisable() override;

private:
    // What the viewport is a part of: the target texture, else the screen.
    float TargetWidth() const;
    float TargetHeight() const;
    Engine::HookId hook_ = 0;
    uint64_t renderedFrames_ = 0;
};

// A 2D picture in the world.
class SpriteRenderer : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::string materialName;
};

}  // namespace engine
