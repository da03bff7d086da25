#pragma once
// Pictures as named assets with a size. Headless there are no pixels: a sprite is its name, its
// size in pixels and the texture it is cut from, which is all layout and tests need.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
namespace gpu {
class Texture2D;
}

class Texture {
public:
    Texture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h) {}
    std::string name;
    int width = 0, height = 0;
    // Pixels made at run time (the latte-art dye): drawn from here instead of an art file.
    std::shared_ptr<const gpu::Texture2D> pixels;

    // A registered texture of that name, or a new one registered with the given size.
    static std::shared_ptr<Texture> Get(const std::string& name, int width = 256, int height = 256);
    static std::shared_ptr<Texture> Find(const std::string& name);
};

class Sprite {
public:
    Sprite(std::string n, Rect r, std::shared_ptr<Texture> tex)
        : name(std::move(n)), rect(r), texture(std::move(tex)) {}
    std::string name;
    Rect rect;  // size in pixels
    std::shared_ptr<Texture> texture;

    Vector2 size() const { return {rect.width, rect.height}; }

    // Authored content names its pictures; the first use of a name registers it (256 by 256
    // unless registered earlier with its real size). An empty name is no picture.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static std::shared_ptr<Sprite> Register(const std::string& name, int width, int height);
    static std::shared_ptr<Sprite> Find(const std::string& name);
    static void ClearRegistry();
};

}  // namespace engine
