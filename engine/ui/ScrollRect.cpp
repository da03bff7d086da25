/*
 * Scrolls content inside a viewport by moving its anchored position, and keeps that in step with
 * two optional scroll bars. Wheel input becomes a normalized position, the setters turn it into an
 * offset, and Changed passes the result to the bars and listeners. The sums take an anchored
 * position of 0 as the content's top left resting place, with y growing as the view moves down and
 * x falling as it moves right.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine::ui {

void ScrollRect::Awake() { RectOf(gameObject()); }

RectTransform* ScrollRect::View() const { return viewport ? viewport : RectOf(gameObject()); }

// The content's top edge sits at the viewport's top at 1 and its bottom at the viewport's
// bottom at 0; content smaller than the view has nowhere to go and reads 0.
float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0;
    float range = content->rect().height - View()->rect().height;
    if (range <= 0) return 0;
    // Content 500 high in a view of 200 has a range of 300; at y = 75 this reads 1 - 75 / 300 =
    // 0.75.
    return Clamp01(1 - content->anchoredPosition().y / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    float range = std::max(0.0f, content->rect().height - View()->rect().height);
    // With no range the offset becomes 0, so content that fits returns to its resting place.
    content->SetAnchoredPositionY((1 - Clamp01(v)) * range);
    Changed();
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0;
    float range = content->rect().width - View()->rect().width;
    if (range <= 0) return 0;
    return Clamp01(-content->anchoredPosition().x / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!content) return;
    float range = std::max(0.0f, content->rect().width - View()->rect().width);
    content->SetAnchoredPositionX(-Clamp01(v) * range);
    Changed();
}

// Each axis reports on its own, so listeners are called twice when content is set.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::Scroll(float delta) {
    if (!content || !vertical) return;
    float range = content->rect().height - View()->rect().height;
    if (range <= 0) return;
    // Dividing by the range makes one unit of delta move 20 * scrollSensitivity units whatever the
    // content's height; the setter clamps at the ends.
    SetVerticalNormalizedPosition(verticalNormalizedPosition() + delta * scrollSensitivity * 20 / range);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalScrollbar = bar;
    ListenToBars();
    Changed();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalScrollbar = bar;
    ListenToBars();
    Changed();
}

void ScrollRect::ListenToBars() {
    Ref<ScrollRect> self(this);
    // A bar swapped out keeps its listener; it checks it is still this rect's bar.
    if (verticalScrollbar && listenedV_.get() != verticalScrollbar) {
        listenedV_ = Ref<Scrollbar>(verticalScrollbar);
        Scrollbar* bar = verticalScrollbar;
        bar->onValueChanged.AddListener([self, bar](float v) {
            if (ScrollRect* s = self.get(); s && s->verticalScrollbar == bar && s->vertical) s->SetVerticalNormalizedPosition(v);
        });
    }
    if (horizontalScrollbar && listenedH_.get() != horizontalScrollbar) {
        listenedH_ = Ref<Scrollbar>(horizontalScrollbar);
        Scrollbar* bar = horizontalScrollbar;
        bar->onValueChanged.AddListener([self, bar](float v) {
            if (ScrollRect* s = self.get(); s && s->horizontalScrollbar == bar && s->horizontal)
                s->SetHorizontalNormalizedPosition(v);
        });
    }
}

void ScrollRect::Changed() {
    // The bars are set silently, or their listeners would call back into the setters.
    if (verticalScrollbar) verticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
    if (horizontalScrollbar) horizontalScrollbar->SetValueWithoutNotify(horizontalNormalizedPosition());
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine::ui
