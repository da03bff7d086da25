#pragma once
// Screen fit: the UI scale of a canvas, and a 16:9 camera viewport with black bars.
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

class QL_CanvasAdjuster : public engine::Behaviour {
public:
    int screenWidth = 0, screenHeight = 0;
    engine::Vector2 screenReferenceResolution{1920, 1080};

    void UpdateCanvas();
    // (width / ref.x)^(1 - match) * (height / ref.y)^match, to two decimals, halves to even.
    static float GetScale(int width, int height, engine::Vector2 reference, float match);

    void Awake() override { UpdateCanvas(); }
    void Update() override;
};

// Shrinks its object, never grows it, so that its rectangle stays whole on the screen, `margin`
// units clear of each edge: a panel laid out for 1920 by 1080 in a window of another shape.
// Measured against the canvas it is drawn on, again whenever that canvas changes size.
class QL_KeepOnScreen : public engine::Behaviour {
public:
    float margin = 16;

    // The scale that fits `size` inside `room` with the margin (1 when it fits as it is).
    static float FitScale(engine::Vector2 size, engine::Vector2 room, float margin);
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    engine::ui::Canvas* canvas_ = nullptr;
    engine::Vector2 fittedFor_{-1, -1};
};

class CameraResolution : public engine::Behaviour, public engine::CameraPreCullHandler {
public:
    bool height = true;  // letterbox allowed
    bool width = true;   // pillarbox allowed
    engine::Vector2 targetAspectRasio{16, 9};
    int ScreenSizeX = 0, ScreenSizeY = 0;

    // The viewport for a screen size (what Update applies).
    static engine::Rect ViewportFor(int screenWidth, int screenHeight, engine::Vector2 aspect, bool letterbox,
                                    bool pillarbox, engine::Rect current);

    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    // The bars are cleared black over the whole screen before the camera draws its viewport.
    void OnPreCull() override;

private:
    void Apply();
};
