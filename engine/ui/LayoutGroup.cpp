/*
 * Computes the sizes that layout elements ask for and places children from their parent's top-left
 * corner. A group first totals its children in PreferredSize, turns that total into a start
 * position with AlignX and AlignY, then walks the same children again to place them.
 * PreferredSizeOf links nested elements, since a group's answer may depend on the groups inside
 * it. ContentSizeFitter applies that answer to its own rectangle, and LayoutRebuilder runs the
 * whole chain from the innermost objects outwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {
namespace {
bool IgnoresLayout(const GameObject* c) {
    const auto* e = c->GetComponent<LayoutElement>();
    return e && e->ignoreLayout;
}

// Measuring and placing both go through this filter, so they agree on which children count and in
// what order.
template <class Fn>
void ForActiveChildren(GameObject* go, Fn&& fn) {
    // Tests the child's own active flag, not the whole hierarchy, so a group under a hidden parent
    // can still be measured and laid out.
    for (GameObject* c : go->Children())
        if (c->activeSelf() && c->IsAlive() && !IgnoresLayout(c))
            if (auto* rt = c->GetComponent<RectTransform>()) fn(rt);
}
}  // namespace

void LayoutGroup::PlaceTopLeft(RectTransform* child, float x, float y) {
    // Anchors are pinned before the rectangle is read: with both on one point, its size no longer
    // depends on the parent's.
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    Rect r = child->rect();
    // The anchored position refers to the pivot, and y points up. A 100 by 40 child with a centred
    // pivot, placed at (10, 20), gets (60, -40).
    child->SetAnchoredPosition({x + child->pivot.x * r.width, -(y + (1 - child->pivot.y) * r.height)});
}

float LayoutGroup::AlignX(float used) const {
    float inner = Self()->rect().width - padding.left - padding.right;
    // Relies on TextAnchor listing left, center, right within each of the upper, middle and lower
    // rows: the remainder by 3 is the column, the quotient the row.
    int col = static_cast<int>(childAlignment) % 3;
    // With 200 units inside and 120 used, a centred group starts 40 past the left padding. Content
    // wider than the inside gives a negative offset, unless it is left-aligned.
    return padding.left + (inner - used) * (col * 0.5f);
}

float LayoutGroup::AlignY(float used) const {
    float inner = Self()->rect().height - padding.top - padding.bottom;
    int row = static_cast<int>(childAlignment) / 3;
    return padding.top + (inner - used) * (row * 0.5f);
}

// The height an element asks for at a given width (a wrapping text wraps there).
static float PreferredHeightAt(RectTransform* rt, float width) {
    if (auto* text = rt->GetComponent<Text>(); text && text->isActiveAndEnabled() && !rt->GetComponent<LayoutGroup>())
        return text->Measure(text->horizontalOverflow == Text::WrapMode::Wrap ? width : 0).height;
    return PreferredSizeOf(rt).y;
}

Vector2 VerticalLayoutGroup::PreferredSize() const {
    float w = 0, h = 0;
    int n = 0;
    float innerW = Self()->rect().width - padding.left - padding.right;
    ForActiveChildren(gameObject(), [&](RectTransform* rt) {
        Rect r = rt->rect();
        w = std::max(w, r.width);
        // A text is measured at the width the column will give it, because SetLayout calls this
        // before it assigns any widths.
        if (!childControlHeight) h += r.height;
        else h += childControlWidth ? PreferredHeightAt(rt, innerW) : PreferredSizeOf(rt).y;
        ++n;
    });
    // Gaps lie between children only, so one child or none adds no spacing.
    if (n > 1) h += spacing * (n - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void VerticalLayoutGroup::SetLayout() {
    RectTransform* self = Self();
    float innerW = self->rect().width - padding.left - padding.right;
    Vector2 pref = PreferredSize();
    // The preferred size includes the padding, which AlignY adds itself, so it is taken off here.
    float y = AlignY(pref.y - padding.top - padding.bottom);
    ForActiveChildren(gameObject(), [&](RectTransform* rt) {
        // Width comes before height: a wrapping text below is then measured at its new width.
        if (childControlWidth) {
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->sizeDelta.x = innerW;
        }
        if (childControlHeight) {
            // With both anchors on the same edge, sizeDelta is the height itself rather than a
            // difference from the parent's.
            rt->anchorMin.y = rt->anchorMax.y = 1;
            rt->sizeDelta.y = PreferredSizeOf(rt).y;
        }
        Rect r = rt->rect();
        PlaceTopLeft(rt, AlignX(r.width), y);
        y += r.height + spacing;
    });
}

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    float w = 0, h = 0;
    int n = 0;
    ForActiveChildren(gameObject(), [&](RectTransform* rt) {
        Rect r = rt->rect();
        h = std::max(h, r.height);
        w += childControlWidth ? PreferredSizeOf(rt).x : r.width;
        ++n;
    });
    if (n > 1) w += spacing * (n - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::SetLayout() {
    RectTransform* self = Self();
    float innerH = self->rect().height - padding.top - padding.bottom;
    Vector2 pref = PreferredSize();
    // Only the content width is aligned as a whole; vertically each child is aligned by its own
    // height in the loop.
    float x = AlignX(pref.x - padding.left - padding.right);
    ForActiveChildren(gameObject(), [&](RectTransform* rt) {
        if (childControlHeight) {
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->sizeDelta.y = innerH;
        }
        if (childControlWidth) {
            rt->anchorMin.x = rt->anchorMax.x = 0;
            rt->sizeDelta.x = PreferredSizeOf(rt).x;
        }
        Rect r = rt->rect();
        PlaceTopLeft(rt, x, AlignY(r.height));
        x += r.width + spacing;
    });
}

int GridLayoutGroup::Columns() const {
    int count = 0;
    ForActiveChildren(gameObject(), [&](RectTransform*) { ++count; });
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    float inner = Self()->rect().width - padding.left - padding.right;
    // n cells need n widths but only n - 1 gaps, so one gap is added to the inner width first.
    // With 320 inside, cells of 100 and gaps of 10, 330 / 110 gives 3 columns.
    int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int count = 0;
    ForActiveChildren(gameObject(), [&](RectTransform*) { ++count; });
    int cols = Columns();
    int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    // A grid with fewer children than columns is measured by the cells in use, so 2 children in 3
    // columns are aligned as a block of 2.
    int usedCols = std::min(cols, count);
    float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    int cols = Columns();
    Vector2 pref = PreferredSize();
    float x0 = AlignX(pref.x - padding.left - padding.right);
    float y0 = AlignY(pref.y - padding.top - padding.bottom);
    int i = 0;
    ForActiveChildren(gameObject(), [&](RectTransform* rt) {
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        // Cells fill row by row: with 3 columns, child 4 lands in column 1 of row 1, both counted
        // from 0.
        int col = i % cols, row = i / cols;
        PlaceTopLeft(rt, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y));
        ++i;
    });
}

static Vector2 ContentSizeOf(RectTransform* rt) {
    // A disabled group is passed over, and the text or the rectangle answers instead.
    if (auto* group = rt->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) return group->PreferredSize();
    Rect r = rt->rect();
    if (auto* text = rt->GetComponent<Text>(); text && text->isActiveAndEnabled())
        return {text->preferredWidth(), text->Measure(text->horizontalOverflow == Text::WrapMode::Wrap ? r.width : 0).height};
    return {r.width, r.height};
}

Vector2 PreferredSizeOf(RectTransform* rt) {
    if (!rt) return {};
    Vector2 size = ContentSizeOf(rt);
    // The minimum raises the height only; the width stays as the content asks.
    if (const auto* e = rt->GetComponent<LayoutElement>()) size.y = std::max(size.y, e->minHeight);
    return size;
}

void ContentSizeFitter::Fit() {
    auto* group = GetComponent<LayoutGroup>();
    auto* text = GetComponent<Text>();
    // With neither a group nor a text, the preferred size would come from the rectangle itself, so
    // there is nothing to fit.
    if (!group && !text) return;
    RectTransform* rt = RectOf(gameObject());
    // Width first: a wrapping text's height depends on it.
    if (fitHorizontal) rt->SetSizeWithCurrentAnchors(true, PreferredSizeOf(rt).x);
    Vector2 pref = PreferredSizeOf(rt);
    if (fitVertical) rt->SetSizeWithCurrentAnchors(false, pref.y);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->gameObject()) return;
    GameObject* go = rt->gameObject();
    // Children go first, because the fitter and the group below read the sizes they end up with.
    for (GameObject* c : go->Children())
        if (auto* crt = c->GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(crt);
    // The fitter runs before the group, whose alignment reads the rectangle the fitter has just
    // sized.
    if (auto* fitter = go->GetComponent<ContentSizeFitter>()) fitter->Fit();
    if (auto* group = go->GetComponent<LayoutGroup>()) group->SetLayout();
}

}  // namespace engine::ui
