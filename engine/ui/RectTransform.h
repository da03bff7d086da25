#pragma once
// A UI element's rectangle: anchors into the parent's rectangle, a pivot, a size delta and an
// anchored position. The object's transform stays the one source of the local position, so
// transform moves and anchored moves never disagree.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Stretches over the whole parent (anchors 0..1, no size delta, centred).
    void Stretch();

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // The rectangle of an element that is not a root canvas, given its parent's rectangle, for
    // walks down a tree that already know it.
    Rect RectBelow(const Rect& parentRect) const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(Vector2 world) const;
    // Screen pixel to this rectangle's local space (screen-space canvases map pixels to world).
    Vector2 ScreenPointToLocalPoint(Vector2 screen) const;
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen);

    RectTransform* parentRect() const;

private:
    Vector2 AnchorReference() const;  // where anchoredPosition (0, 0) sits in the parent's space
};

// The rectangle of a UI object, added when missing.
RectTransform* RectOf(GameObject* go);
// A new UI object under a parent, with its rectangle.
GameObject* CreateUIObject(std::string name, GameObject* parent, Vector2 size = {100, 100});

}  // namespace engine::ui
