#pragma once
// What draws a built frame. Headless draws nothing; the window backend lives beside the SDL code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::render {

// Read-back pixels, 8-bit RGBA, row 0 at the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // {r, g, b, a} of a pixel; zeros outside.
    std::array<uint8_t, 4> At(int x, int y) const;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Shows the drawn frame (the window swaps; headless nothing).
    virtual void Present() {}
    // The next Draw draws the whole frame, even where nothing changed (before a read-back, or
    // when the window was uncovered).
    virtual void Invalidate() {}
    // The art keys a freshly loaded scene may show: a backend that reads pictures may read them
    // ahead, so that showing one later does not stall its frame.
    virtual void Preload(const std::vector<std::string>& /*keys*/) {}
    // The last drawn frame; false when this backend keeps no pixels.
    virtual bool ReadPixels(Pixels& out) = 0;
    // Texts made ready to draw so far (rasterised or laid out); a text shown again is not.
    virtual uint64_t textsMade() const { return 0; }
};

class HeadlessRenderBackend : public RenderBackend {
public:
    const char* name() const override { return "headless"; }
    void Draw(const DrawList& list) override { lastItemCount = list.items.size(); ++frames; }
    bool ReadPixels(Pixels&) override { return false; }
    size_t lastItemCount = 0;
    uint64_t frames = 0;
};

// Writes the pixels as a PNG file (written beside and renamed over, so a reader never sees half
// a file); false with an error line on failure.
bool WritePng(const std::string& path, const Pixels& pixels);
// Reads a PNG as RGBA; false with an error line when the file is missing or damaged.
bool ReadPng(const std::string& path, Pixels& out);

}  // namespace engine::render
