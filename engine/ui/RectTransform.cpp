/*
 * Works out UI rectangles from anchors, pivot and size delta, and converts between anchored and
 * local positions. Sizes are not cached: rect() climbs through the parents to a screen-space root
 * canvas or an object without a parent rectangle, so a change above shows on the next call. An
 * anchored position is the local position minus a reference point that depends on the anchors, the
 * pivot and the parent's rectangle. Set those before the position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    RectTransform* parent = parentRect();
    auto* canvas = GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas() && canvas->renderMode != Canvas::RenderMode::WorldSpace) {
        // A scale of zero or less counts as 1, which keeps the divisions below valid. Without a
        // placed size, a screen 1920 wide at scale 2 gives a canvas 960 wide.
        float s = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
        float w = canvas->placedSize().x > 0 ? canvas->placedSize().x : Screen::width() / s;
        float h = canvas->placedSize().y > 0 ? canvas->placedSize().y : Screen::height() / s;
        return {-pivot.x * w, -pivot.y * h, w, h};
    }
    if (parent) return RectBelow(parent->rect());
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

// The size is the anchor span plus the delta: under a parent 400 wide, anchors 0.25 to 0.75 and a
// delta of 20 give 200 + 20 = 220.
Rect RectTransform::RectBelow(const Rect& pr) const {
    float w = sizeDelta.x + pr.width * (anchorMax.x - anchorMin.x);
    float h = sizeDelta.y + pr.height * (anchorMax.y - anchorMin.y);
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    Rect pr = parent->rect();
    // The anchor box in the parent's space; the pivot picks the point inside it.
    float minX = pr.x + pr.width * anchorMin.x, maxX = pr.x + pr.width * anchorMax.x;
    float minY = pr.y + pr.height * anchorMin.y, maxY = pr.y + pr.height * anchorMax.y;
    return {Lerp(minX, maxX, pivot.x), Lerp(minY, maxY, pivot.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition;
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    // Written through a reference to the transform's own position, so z keeps its value.
    Vector3& lp = transform().localPosition;
    lp.x = ref.x + p.x;
    lp.y = ref.y + p.y;
}

// Solves RectBelow for the delta: size 300 under a parent 400 wide with anchors 0 to 1 stores
// -100. The position is not touched.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    RectTransform* parent = parentRect();
    Rect pr = parent ? parent->rect() : Rect{};
    if (horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0, 0};
    // Has to come last, since the reference point is computed from the anchors and pivot set
    // above.
    SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains({local.x, local.y});
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    Vector3 local = transform().InverseTransformPoint({screen.x, screen.y, 0});
    return {local.x, local.y};
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen) {
    return rt && rt->ContainsWorldPoint(screen);
}

RectTransform* RectOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

GameObject* CreateUIObject(std::string name, GameObject* parent, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>()->sizeDelta = size;
    return go;
}

}  // namespace engine::ui
