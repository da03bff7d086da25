#include "engine/input/Cursor.h"

#include "engine/core/Sprite.h"

namespace engine {
namespace {
struct CursorState {
    std::shared_ptr<Texture> texture;
    Vector2 hotspot;
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};
CursorState& C() {
    static CursorState c;
    return c;
}
}  // namespace

void Cursor::SetCursor(std::shared_ptr<Texture> texture, Vector2 hotspot) {
    C().texture = std::move(texture);
    C().hotspot = hotspot;
}
std::shared_ptr<Texture> Cursor::texture() { return C().texture; }
Vector2 Cursor::hotspot() { return C().hotspot; }
CursorLockMode Cursor::lockState() { return C().lock; }
void Cursor::SetLockState(CursorLockMode mode) { C().lock = mode; }
bool Cursor::visible() { return C().visible; }
void Cursor::SetVisible(bool on) { C().visible = on; }
void Cursor::Reset() { C() = {}; }

}  // namespace engine
