#pragma once
// Drives widgets by object, as a pointer or a pad would: used by tests and headless tools.
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui::driver {

// Each returns whether some component handled the event. Pointer events need the object
// active and every canvas group above it letting raycasts through.
bool Hover(GameObject* go);
bool Unhover(GameObject* go);
// Pointer down, up and click (click bubbles to the nearest parent that handles clicks).
bool Click(GameObject* go, int button = 0);
// Selects through the event system (none: sends the select event straight to the object).
bool Select(GameObject* go);
bool Deselect(GameObject* go);
bool Submit(GameObject* go);
bool Move(GameObject* go, MoveDirection dir);

// By screen position (pixels, origin bottom-left, y up), through the pointer's hit test: the
// driver's own pointer moves there (enter and exit follow), then presses and releases. Each
// returns the object the pointer is over after moving (none: nothing was hit).
GameObject* HoverAt(Vector2 screen);
GameObject* ClickAt(Vector2 screen, int button = 0);
GameObject* ScrollAt(Vector2 screen, float steps);

// The shown object a player would aim at by this name: active, under an enabled root canvas,
// with a rectangle, preferring one the pointer can reach (no canvas group above it lets
// raycasts through). "Parent/Child" names the object by its parent too. None when no object
// of that name is shown.
GameObject* FindShown(std::string_view name);
// The centre of the object's rectangle in screen pixels (origin bottom-left, y up), where the
// pointer's hit test would look for it; none when it has no rectangle.
std::optional<Vector2> ScreenCentre(GameObject* go);

}  // namespace engine::ui::driver
