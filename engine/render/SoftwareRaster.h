#pragma once
// Drawing on the processor into 32-bit pixels (0x00RRGGBB, the window surface's own layout):
// filled, textured and text quads, alpha blended, each clipped to a pixel rectangle. A pixel is
// covered when its centre is inside the shape; textures are sampled at the nearest texel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    IRect Intersect(const IRect& o) const;
    bool Overlaps(const IRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool operator==(const IRect&) const = default;
};

// The pixels drawn into; not owned.
struct Canvas {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // pixels from one row to the next
    uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};
Rgba8 ToRgba8(Color c);

// A picture to sample: 0xAARRGGBB, not premultiplied, row 0 at the top.
struct RasterImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool opaque = false;  // every alpha is 255
};

// A glyph's or a text's coverage, one byte a pixel.
struct CoverageMask {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

// A round cut (a round mask): only pixels whose centre lies inside the ellipse filling `box`.
struct RoundClip {
    float cx = 0, cy = 0, rx = 0, ry = 0;
    static RoundClip Of(Rect box) { return {box.x + box.width / 2, box.y + box.height / 2, box.width / 2, box.height / 2}; }
    // Narrows [x0, x1) to the pixels of row y inside; false when none are.
    bool Row(int y, int& x0, int& x1) const;
};

// Blending eight pixels at a time where the processor can (the default there) or four; both give
// the same pixels. False when the eight-pixel form is not there.
bool UseWideBlending(bool on);

void ClearRect(const Canvas& canvas, IRect r, uint32_t rgb);
// The smallest pixel rectangle holding every pixel whose centre the corners' box covers.
IRect CoveredPixels(float x0, float y0, float x1, float y1);
// An upright rectangle; `color` gives the fill, or with `image` the tint, over `uv` (0..1 across
// the image, v down; negative widths flip).
// Each draw is also cut to `round` when one is given.
void DrawUpright(const Canvas& canvas, IRect clip, float x0, float y0, float x1, float y1, Rgba8 color,
                 const RasterImage* image = nullptr, Rect uv = {0, 0, 1, 1}, const RoundClip* round = nullptr);
// Any convex quadrilateral (top-left, top-right, bottom-right, bottom-left), drawn as two
// triangles, each with its own mapping onto the texture.
void DrawQuad(const Canvas& canvas, IRect clip, const std::array<Vector2, 4>& corners, Rgba8 color,
              const RasterImage* image = nullptr, Rect uv = {0, 0, 1, 1}, const RoundClip* round = nullptr);
// A coverage mask at whole pixels, in one colour.
void DrawMask(const Canvas& canvas, IRect clip, int x, int y, const CoverageMask& mask, Rgba8 color,
              const RoundClip* round = nullptr);

}  // namespace engine::render
