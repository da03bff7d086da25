#pragma once
// The pointer's hit test. A graphic is hit at a screen point when it is a raycast target, active
// and enabled under enabled canvases, its rectangle holds the point, every mask above it (its own
// included) holds the point too, and no canvas group above it lets raycasts through or is faded
// out whole (alpha 0: not shown, so the pointer goes on to what is shown beneath). Of the hits
// the top-most wins: the higher sorting order of the canvas that sorts it (the nearest canvas that
// is a root or overrides sorting), then the later in hierarchy order (children over parents,
// later siblings over earlier ones), as the frame is drawn. Root canvases of the same order are
// walked in the order they were enabled, the later on top.
//
// Screen points are pixels with the origin at the bottom-left corner and y up, the convention of
// Input::mousePosition; a screen-space root canvas maps them one to one onto its world space.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Every graphic hit, the top-most first.
std::vector<RaycastResult> RaycastAll(Vector2 screen);
// The object of the top-most graphic hit, or none; allocates nothing.
GameObject* RaycastTop(Vector2 screen);

}  // namespace engine::ui
