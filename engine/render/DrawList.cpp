/*
 * Folds what a frame draws into 64-bit signatures, and breaks a text item's label into lines.
 * Items are hashed field by field, a pass mixes in its items' signatures, and a list mixes in its
 * passes and then its own items, so a changed field reaches the frame's number. Order counts at
 * each level.
 */
#include "engine/render/DrawList.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "engine/gpu/Texture.h"

namespace engine::render {
namespace {

struct Hash {
    uint64_t h = 0x84222325cbf29ce4ULL;
    // The shifted copies of h make the result depend on the order of the calls, so swapping two
    // items gives another signature.
    void Mix(uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
    void Float(float f) {
        uint32_t u;
        // The bit pattern is hashed, not the value: 0 and -0 compare equal as floats but hash
        // apart.
        std::memcpy(&u, &f, sizeof u);
        Mix(u);
    }
};

}  // namespace

uint64_t Signature(const DrawItem& d) {
    Hash h;
    // Kind sits above the three flag bits: a clipped Text item without the other flags gives 256 +
    // 2 = 258.
    h.Mix((uint64_t(d.kind) << 8) | (uint64_t(d.roundClipped) << 2) | (uint64_t(d.clipped) << 1) | d.placeholder);
    for (const Vector2& c : d.corners) {
        h.Float(c.x);
        h.Float(c.y);
    }
    for (float f : {d.color.r, d.color.g, d.color.b, d.color.a, d.uv.x, d.uv.y, d.uv.width, d.uv.height}) h.Float(f);
    if (d.clipped)
        for (float f : {d.clip.x, d.clip.y, d.clip.width, d.clip.height}) h.Float(f);
    if (d.roundClipped)
        for (float f : {d.roundClip.x, d.roundClip.y, d.roundClip.width, d.roundClip.height}) h.Float(f);
    if (d.texture) h.Mix(std::hash<std::string_view>{}(*d.texture));
    if (d.pixels) {
        h.Mix(reinterpret_cast<uintptr_t>(d.pixels));
        h.Mix(d.pixels->version());
    }
    // Only which camera's picture: what it shows is the pass's own signature, which the
    // backend folds in (the picture may be one a pass drew in an earlier frame).
    if (d.target) h.Mix(reinterpret_cast<uintptr_t>(d.target));
    if (d.label) h.Mix(std::hash<std::string_view>{}(*d.label));
    h.Mix((uint64_t(d.fontSize) << 24) | (uint64_t(d.alignment) << 16) | (uint64_t(d.fontStyle) << 8) | d.richText);
    if (d.kind == DrawItem::Kind::Text) {
        h.Float(d.wrapWidth);
        h.Mix(uint64_t(uint32_t(d.layoutSize)));
    }
    return h.h;
}

uint64_t Signature(const DrawPass& pass) {
    Hash h;
    h.Mix(reinterpret_cast<uintptr_t>(pass.target));
    // Going through uint32_t keeps a negative height from spreading its sign over the width's
    // half.
    h.Mix((uint64_t(uint32_t(pass.width)) << 32) | uint32_t(pass.height));
    for (const DrawItem& d : pass.items) h.Mix(Signature(d));
    return h.h;
}

uint64_t Signature(const DrawList& list) {
    Hash h;
    h.Mix((uint64_t(uint32_t(list.width)) << 32) | uint32_t(list.height));
    // The cameras' pictures change what the screen's items that show them draw.
    for (const DrawPass& pass : list.Passes()) h.Mix(Signature(pass));
    for (const DrawItem& d : list.items) h.Mix(Signature(d));
    return h.h;
}

uint64_t Combine(uint64_t a, uint64_t b) {
    Hash h;
    // Starts from a instead of the usual seed, so Combine(a, b) and Combine(b, a) differ.
    h.h = a;
    h.Mix(b);
    return h.h;
}

void BreakLines(const DrawItem& d, std::vector<ui::TextLine>& out) {
    out.clear();
    if (!d.label) return;
    ui::TextStyle style;
    style.fontSize = static_cast<float>(d.layoutSize);
    style.bold = d.fontStyle == 1 || d.fontStyle == 3;
    style.italic = d.fontStyle == 2 || d.fontStyle == 3;
    ui::CurrentTextMetrics().BreakLines(*d.label, style, d.wrapWidth, d.richText, out);
}

}  // namespace engine::render
