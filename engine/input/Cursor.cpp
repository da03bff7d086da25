#include "engine/input/Cursor.h"

namespace engine {
namespace {
struct CursorState {
    const Texture2D* texture = nullptr;
    Vector2 hotspot;
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};
CursorState& C() {
    static CursorState c;
    return c;
}
}  // namespace

void Cursor::SetCursor(const Texture2D* texture, Vector2 hotspot) {
    C().texture = texture;
    C().hotspot = hotspot;
}
const Texture2D* Cursor::texture() { return C().texture; }
Vector2 Cursor::hotspot() { return C().hotspot; }
CursorLockMode Cursor::lockState() { return C().lock; }
void Cursor::SetLockState(CursorLockMode mode) { C().lock = mode; }
bool Cursor::visible() { return C().visible; }
void Cursor::SetVisible(bool on) { C().visible = on; }
void Cursor::Reset() { C() = {}; }

}  // namespace engine
