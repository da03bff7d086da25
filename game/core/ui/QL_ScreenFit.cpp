/*
 * Fits a canvas scale, a panel and a camera viewport to the window. Each component remembers the
 * size it last handled and does its work again only when that size changes. The arithmetic is kept
 * in static functions that take all their input as arguments, while the methods around them read
 * the sizes and apply the result.
 */
#include "game/core/ui/QL_ScreenFit.h"

#include <cfenv>
#include <algorithm>
#include <cmath>

void QL_CanvasAdjuster::Update() {
    if (engine::Screen::width() != screenWidth || engine::Screen::height() != screenHeight) UpdateCanvas();
}

void QL_CanvasAdjuster::UpdateCanvas() {
    // Stored before the canvas is looked up, so a missing canvas is warned about once per screen
    // size, not every frame.
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) {
        engine::Log::Warning("QL_CanvasAdjuster on \"" + gameObject()->name + "\" has no canvas to scale");
        return;
    }
    canvas->SetScaleFactor(GetScale(screenWidth, screenHeight, screenReferenceResolution, 0.5f));
}

float QL_CanvasAdjuster::GetScale(int width, int height, engine::Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
    // For 1280 by 720 against 1920 by 1080 with match 0.5, both ratios are 0.667 and the result is
    // 0.67.
    double s = std::pow(double(width) / reference.x, 1.0 - match) * std::pow(double(height) / reference.y, match);
    // Round to two decimals with ties to even, as the canvas scale always has.
    std::fesetround(FE_TONEAREST);
    return static_cast<float>(std::nearbyint(s * 100.0) / 100.0);
}

float QL_KeepOnScreen::FitScale(engine::Vector2 size, engine::Vector2 room, float margin) {
    // Starting at 1 keeps the panel from growing. A 1920 by 1080 panel in a room of 1600 by 1080
    // with margin 16 gives 1568 / 1920 = 0.817 across and 0.970 down, so 0.817 is used.
    float s = 1;
    if (size.x > 0) s = std::min(s, (room.x - 2 * margin) / size.x);
    if (size.y > 0) s = std::min(s, (room.y - 2 * margin) / size.y);
    return std::max(s, 0.05f);  // a window too small for anything still shows the panel as a speck
}

void QL_KeepOnScreen::Fit() {
    if (!canvas_) {
        canvas_ = gameObject()->GetComponentInParent<engine::ui::Canvas>();
        if (!canvas_) return;
    }
    const engine::Vector2 room = canvas_->placedSize();
    if (room == fittedFor_ || room.x <= 0 || room.y <= 0) return;
    fittedFor_ = room;
    const float s = FitScale(engine::ui::RectOf(gameObject())->sizeDelta, room, margin);
    gameObject()->transform().localScale = {s, s, 1};
}

engine::Rect CameraResolution::ViewportFor(int screenWidth, int screenHeight, engine::Vector2 aspect, bool letterbox,
                                           bool pillarbox, engine::Rect rect) {
    if (screenHeight <= 0 || aspect.x <= 0 || aspect.y <= 0) return rect;
    // Below 1 the screen is narrower than the target. At 16:9, 1920 by 1200 gives 0.9: height 0.9
    // from y 0.05. 2560 by 1080 gives 1.333: width 0.75 from x 0.125.
    float r = (float(screenWidth) / float(screenHeight)) / (aspect.x / aspect.y);
    if (r < 1) {
        rect.width = 1;
        rect.x = 0;
        if (letterbox) {
            rect.height = r;
            rect.y = (1 - r) / 2;
        }
    } else {
        rect.height = 1;
        rect.y = 0;
        if (pillarbox) {
            float w = 1 / r;
            rect.width = w;
            rect.x = (1 - w) / 2;
        }
    }
    return rect;
}

void CameraResolution::Apply() {
    int w = engine::Screen::width(), h = engine::Screen::height();
    if (w == ScreenSizeX && h == ScreenSizeY) return;
    auto* cam = GetComponent<engine::Camera>();
    // The size is not recorded yet, so the next update tries again.
    if (!cam) return;
    cam->rect = ViewportFor(w, h, targetAspectRasio, height, width, cam->rect);
    ScreenSizeX = w;
    ScreenSizeY = h;
}

void CameraResolution::OnPreCull() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) return;
    engine::Rect keep = cam->rect;
    cam->rect = {0, 0, 1, 1};
    engine::Camera::GLClear(true, true, engine::Color::black());
    cam->rect = keep;
}
