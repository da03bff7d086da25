#pragma once
// Drives widgets by object, as a pointer or a pad would: used by tests and headless tools.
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

}  // namespace engine::ui::driver
