#pragma once
// One frame as a flat list of things to draw, back to front, in screen pixels with y down.
// The list points into the scene (names, texts, pixel textures): it is drawn the frame it is
// built, before any object can go away.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
class Texture;
namespace gpu {
class Texture2D;
}
}  // namespace engine

namespace engine::render {

struct DrawItem {
    enum class Kind : uint8_t {
        Quad,  // a filled quadrilateral, textured when `texture` or `pixels` is set
        Text,  // `label` laid out inside the corners' box
    };
    Kind kind = Kind::Quad;
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<Vector2, 4> corners{};
    Color color = Color::white();           // colour x tint x group alpha
    const std::string* texture = nullptr;   // art key
    const gpu::Texture2D* pixels = nullptr; // run-time pixels (row 0 at the bottom)
    const Texture* target = nullptr;         // a camera's picture: what its pass drew (row 0 at the top)
    Rect uv{0, 0, 1, 1};                    // inside the texture, v down
    bool clipped = false;
    Rect clip;                              // from the nearest mask, screen pixels
    bool roundClipped = false;              // also cut to the ellipse inside `roundClip` (a round mask)
    Rect roundClip;
    bool placeholder = false;               // stands in for missing art
    const std::string* label = nullptr;     // placeholder name, or the text to show
    // Text only.
    int fontSize = 14;
    uint8_t alignment = 0;  // ui::Text::Alignment
    uint8_t fontStyle = 0;  // ui::Text::FontStyle
    bool richText = false;
    // Where the lines break: as the text's own measure breaks them, for `layoutSize` and a wrap
    // width of `wrapWidth` (0: only at line breaks), both in the text's layout units; the letters
    // of those lines are then drawn at `fontSize` pixels. A text laid out not to wrap stays on
    // its lines even where that runs past its box.
    float wrapWidth = 0;
    int layoutSize = 14;

    Rect Bounds() const;
};

// A camera that draws into a texture: its items, in the texture's pixels (y down), drawn before
// the screen's so that the screen's items can show the picture.
struct DrawPass {
    const Texture* target = nullptr;
    int width = 0, height = 0;
    std::vector<DrawItem> items;
};

struct DrawList {
    int width = 0, height = 0;  // screen size the list was built for
    std::vector<DrawItem> items;
    std::vector<DrawPass> passes;  // only the first passCount are this frame's
    size_t passCount = 0;
    std::span<const DrawPass> Passes() const { return {passes.data(), passCount}; }
    void Clear(int w, int h) {
        width = w;
        height = h;
        items.clear();
        // The passes keep their item storage from frame to frame.
        for (size_t i = 0; i < passCount; ++i) passes[i].items.clear();
        passCount = 0;
    }
};

// Everything that decides an item's pixels folded into 64 bits (texts by their content, art by
// its key, run-time pictures by their version): items of equal signatures draw the same. An item
// showing a camera's picture is told only by the camera's texture; fold in the picture's own
// signature (the pass that drew it) with Combine.
uint64_t Signature(const DrawItem& item);
// A camera's pass: its texture, size and items.
uint64_t Signature(const DrawPass& pass);
// The same for a whole frame, its passes too: equal signatures, an equal picture.
uint64_t Signature(const DrawList& list);
uint64_t Combine(uint64_t a, uint64_t b);

// The lines of a text item, broken by the current text metrics as its text measured.
void BreakLines(const DrawItem& text, std::vector<ui::TextLine>& out);

// The colour missing art is filled with, and its outline and cross.
constexpr Color kPlaceholderFill{0.42f, 0.16f, 0.46f, 1};
constexpr Color kPlaceholderLine{0.95f, 0.85f, 0.35f, 1};

}  // namespace engine::render
