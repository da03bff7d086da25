#pragma once
// The latte-art screen as the cafe scenes build it: the manager, the fluid surface's template
// (a 3 x 3 plane seen from above by the latte-art camera), the pour and etch tools with their
// influence actors, and the latte-art canvas with the cup, its handle, the pad cursor and the
// buttons.
namespace engine {
class GameObject;
}
class LatteArtManager;

namespace scenes {
// The layer of the cup's surface: only the latte-art camera draws it.
constexpr int kLatteArtLayer = 8;

LatteArtManager* BuildLatteArtScreen(engine::GameObject* parent = nullptr);
}  // namespace scenes
