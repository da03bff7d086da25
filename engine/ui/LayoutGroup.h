#pragma once
// Layout groups place their active children in a column, a row or a grid; they rebuild in
// LateUpdate each frame and at once through LayoutRebuilder.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // Size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;
    void LateUpdate() override { SetLayout(); }
    void OnEnable() override { SetLayout(); }

protected:
    // Places a child so its rectangle's top-left corner lands at (x, y) below the parent's
    // top-left corner.
    static void PlaceTopLeft(RectTransform* child, float x, float y);
    float AlignX(float used) const;  // start x for content of that width
    float AlignY(float used) const;
    RectTransform* Self() const { return RectOf(gameObject()); }
};

// A controlled child size is set by the group: across the group's axis to the inner size, along
// it to the child's preferred size (a text's measured height in a column, for instance).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
    Vector2 PreferredSize() const override;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
    Vector2 PreferredSize() const override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void SetLayout() override;
    Vector2 PreferredSize() const override;
    int Columns() const;
};

// The size an element asks for: its layout group's, else its text's (the height wrapped at the
// element's width), else its rectangle's.
Vector2 PreferredSizeOf(RectTransform* rt);

// Sizes its rectangle to the layout group on the same object, else to its text.
class ContentSizeFitter : public Behaviour {
public:
    bool fitHorizontal = false, fitVertical = true;
    void Fit();
    void LateUpdate() override { Fit(); }
};

class LayoutRebuilder {
public:
    // Lays out the groups under this rectangle now, innermost first.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
};

}  // namespace engine::ui
