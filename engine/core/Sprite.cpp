/*
 * Keeps two process-wide maps from name to shared asset, one for textures and one for sprites, so
 * a repeated lookup hands back the same object. Sprite::Get tries the sprite map first and
 * registers on a miss, which fetches or creates the texture of the same name. The maps hold shared
 * pointers, so a sprite still held by a caller outlives ClearRegistry.
 */
#include "engine/core/Sprite.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Texture>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture>> m;
    return m;
}
std::map<std::string, std::shared_ptr<Sprite>>& Sprites() {
    static std::map<std::string, std::shared_ptr<Sprite>> m;
    return m;
}
}  // namespace

std::shared_ptr<Texture> Texture::Get(const std::string& name, int width, int height) {
    if (name.empty()) return nullptr;
    auto& m = Textures();
    auto it = m.find(name);
    if (it != m.end()) return it->second;
    auto t = std::make_shared<Texture>(name, width, height);
    m[name] = t;
    return t;
}

std::shared_ptr<Texture> Texture::Find(const std::string& name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> Sprite::Register(const std::string& name, int width, int height) {
    if (name.empty()) return nullptr;
    // A texture already registered under this name keeps its first size; the new width and height
    // then reach the sprite's rect alone.
    auto tex = Texture::Get(name, width, height);
    auto s = std::make_shared<Sprite>(name, Rect{0, 0, float(width), float(height)}, tex);
    Sprites()[name] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto s = Find(name)) return s;
    return Register(name, 256, 256);
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

void Sprite::ClearRegistry() {
    Sprites().clear();
    Textures().clear();
}

}  // namespace engine
