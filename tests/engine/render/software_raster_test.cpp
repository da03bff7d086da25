#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SoftwareRaster.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace software_raster_test {
using namespace engine;
using namespace engine::render;

namespace {

// Numbers that look random and are the same every run.
uint32_t Next(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A picture whose alphas come in runs (clear, solid, in between), as drawn art does, with some
// single texels among them.
RasterImage Art(int w, int h, uint32_t seed) {
    RasterImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * h);
    uint32_t state = seed;
    uint32_t alpha = 0;
    for (uint32_t& px : img.pixels) {
        const uint32_t r = Next(state);
        if (r % 9 == 0) alpha = (r >> 4) % 3 == 0 ? 0 : (r >> 4) % 3 == 1 ? 255 : (r >> 6) & 255;
        const uint32_t a = r % 13 == 0 ? (r >> 3) & 255 : alpha;
        px = (a << 24) | (Next(state) & 0xFFFFFF);
    }
    return img;
}

std::vector<uint32_t> Background(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    uint32_t state = 7;
    for (uint32_t& p : px) p = Next(state) & 0xFFFFFF;
    return px;
}

// The eight-pixel blends give exactly the four-pixel ones' pixels: pictures plain, faded and
// tinted, translucent fills, over rows of every length and start (runs that end mid-group).
TEST(SoftwareRaster, EightPixelBlendsDrawWhatFourPixelBlendsDraw) {
    if (!UseWideBlending(true)) GTEST_SKIP() << "this processor has no eight-pixel blends";
    const RasterImage art = Art(37, 23, 3);
    struct Case {
        const char* name;
        Rgba8 color;
        bool picture;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"a picture as it is", {255, 255, 255, 255}, true, 3, 2, 40, 25},
        {"a picture enlarged, off the edge", {255, 255, 255, 255}, true, -11, 1, 90, 61},
        {"a picture faded", {255, 255, 255, 140}, true, 1, 0, 38, 23},
        {"a picture tinted", {230, 120, 40, 255}, true, 5, 3, 79, 49},
        {"a picture tinted and faded", {90, 200, 255, 77}, true, 2, 2, 63, 41},
        {"a picture shrunk", {255, 255, 255, 255}, true, 0, 0, 17, 11},
        {"a translucent fill", {200, 30, 90, 100}, false, 1, 1, 70, 50},
        {"a nearly clear fill", {10, 250, 120, 3}, false, 0, 0, 33, 9},
    };
    const int w = 72, h = 64;
    for (const Case& c : cases)
        for (int start = 0; start < 9; ++start) {  // every start within a group of eight
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(start);
            std::vector<uint32_t> four = Background(w, h), eight = four;
            for (const bool wide : {false, true}) {
                UseWideBlending(wide);
                const Canvas canvas{(wide ? eight : four).data(), w, h, w};
                const IRect clip{start, 0, w - start / 2, h};
                DrawUpright(canvas, clip, c.x0 + static_cast<float>(start), c.y0, c.x1 + static_cast<float>(start), c.y1,
                            c.color, c.picture ? &art : nullptr);
            }
            UseWideBlending(true);
            ASSERT_EQ(four.size(), eight.size());
            for (size_t i = 0; i < four.size(); ++i)
                ASSERT_EQ(four[i], eight[i]) << "pixel " << i % w << ", " << i / w;
        }
}

}  // namespace
}  // namespace software_raster_test
