#pragma once
// The mouse cursor: a texture with a hot spot, a lock state and visibility. Headless it is only
// recorded, so tests read back what the game asked for.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    // A null texture restores the system cursor.
    static void SetCursor(std::shared_ptr<Texture> texture, Vector2 hotspot);
    static std::shared_ptr<Texture> texture();
    static Vector2 hotspot();

    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool on);

    static void Reset();
};

}  // namespace engine
