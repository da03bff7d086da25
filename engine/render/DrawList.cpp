#include "engine/render/DrawList.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "engine/gpu/Texture.h"

namespace engine::render {
namespace {

struct Hash {
    uint64_t h = 0x84222325cbf29ce4ULL;
    void Mix(uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
    void Float(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        Mix(u);
    }
};

}  // namespace

uint64_t Signature(const DrawItem& d) {
    Hash h;
    h.Mix((uint64_t(d.kind) << 8) | (uint64_t(d.clipped) << 1) | d.placeholder);
    for (const Vector2& c : d.corners) {
        h.Float(c.x);
        h.Float(c.y);
    }
    for (float f : {d.color.r, d.color.g, d.color.b, d.color.a, d.uv.x, d.uv.y, d.uv.width, d.uv.height}) h.Float(f);
    if (d.clipped)
        for (float f : {d.clip.x, d.clip.y, d.clip.width, d.clip.height}) h.Float(f);
    if (d.texture) h.Mix(std::hash<std::string_view>{}(*d.texture));
    if (d.pixels) {
        h.Mix(reinterpret_cast<uintptr_t>(d.pixels));
        h.Mix(d.pixels->version());
    }
    if (d.label) h.Mix(std::hash<std::string_view>{}(*d.label));
    h.Mix((uint64_t(d.fontSize) << 24) | (uint64_t(d.alignment) << 16) | (uint64_t(d.fontStyle) << 8) | d.richText);
    return h.h;
}

uint64_t Signature(const DrawList& list) {
    Hash h;
    h.Mix((uint64_t(uint32_t(list.width)) << 32) | uint32_t(list.height));
    for (const DrawItem& d : list.items) h.Mix(Signature(d));
    return h.h;
}

}  // namespace engine::render
