/*
 * Shows a window of pooled rows over a long list. MeasureFrom turns row heights into running
 * offsets, which give the content height, each row's place and, by binary search, the rows in
 * view. Init and Append rebuild those offsets, then Relayout sends the shown rows back to the pool
 * and UpdateRows brings in and fills the ones needed. Scrolling alone runs only UpdateRows, which
 * leaves rows still in view untouched.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {
RectTransform* ViewOf(const ScrollRect* sr) {
    return sr->viewport ? sr->viewport : RectOf(sr->gameObject());
}
}  // namespace

float ListView::ViewHeight() const {
    return scrollRect ? ViewOf(scrollRect)->rect().height : 0;
}

void ListView::Init(int count) {
    count_ = std::max(0, count);
    // One entry more than there are rows, so row i always has an end at i + 1 and an empty list
    // has height 0.
    offsets_.assign(static_cast<size_t>(count_) + 1, 0);
    MeasureFrom(0);
    Relayout();
}

void ListView::Append(int count) {
    // A count that has not grown, or a list never initialised, cannot build on the old offsets and
    // gets a full rebuild.
    if (count <= count_ || offsets_.empty()) {
        Init(count);
        return;
    }
    // The old last row is measured again also because it had no spacing after it, and now needs
    // some.
    const int first = std::max(0, count_ - 1);
    count_ = count;
    offsets_.resize(static_cast<size_t>(count_) + 1, 0);
    MeasureFrom(first);
    Relayout();
}

void ListView::MeasureFrom(int first) {
    for (int i = first; i < count_; ++i) {
        float h = rowHeight ? rowHeight(i) : defaultRowHeight;
        // Heights 40 and 60 with spacing 5 give the offsets 0, 45 and 105: the last row adds no
        // gap. A negative height counts as 0.
        offsets_[static_cast<size_t>(i) + 1] = offsets_[static_cast<size_t>(i)] + std::max(0.0f, h) + (i + 1 < count_ ? spacing : 0);
    }
}

void ListView::Relayout() {
    if (scrollRect && scrollRect->content) {
        RectTransform* content = scrollRect->content;
        // The rows hang from the content's top edge.
        content->anchorMin.y = content->anchorMax.y = 1;
        content->pivot.y = 1;
        content->SetSizeWithCurrentAnchors(false, contentHeight());
    }
    // Every shown row is refilled: its index may now hold other data.
    for (auto& s : shown_)
        if (GameObject* row = s.row.get()) {
            row->SetActive(false);
            pool_.push_back(s.row);
        }
    shown_.clear();
    // Clamps the kept position to the new height and fills the rows in view.
    SetScrollPosition(scrollPosition());
}

float ListView::scrollPosition() const {
    if (!scrollRect || !scrollRect->content) return 0;
    return scrollRect->content->anchoredPosition().y;
}

void ListView::SetScrollPosition(float pixels) {
    if (scrollRect && scrollRect->content) {
        // Content shorter than the view gives 0, which holds the list at its top.
        float most = std::max(0.0f, contentHeight() - ViewHeight());
        scrollRect->content->SetAnchoredPositionY(std::clamp(pixels, 0.0f, most));
        if (scrollRect->verticalScrollbar)
            scrollRect->verticalScrollbar->SetValueWithoutNotify(scrollRect->verticalNormalizedPosition());
    }
    UpdateRows();
}

// Asks for more than the furthest position and leaves the clamp to cut it back.
void ListView::MoveToBottom() { SetScrollPosition(contentHeight()); }

float ListView::RowTop(int index) const {
    if (index < 0 || index >= count_) return 0;
    return offsets_[static_cast<size_t>(index)];
}

GameObject* ListView::RowAt(int index) const {
    for (const auto& s : shown_)
        if (s.index == index) return s.row.get();
    return nullptr;
}

GameObject* ListView::TakeRow() {
    // Pooled rows may have been destroyed meanwhile; those are dropped and the search goes on.
    while (!pool_.empty()) {
        Ref<GameObject> r = pool_.back();
        pool_.pop_back();
        if (GameObject* row = r.get()) {
            row->SetActive(true);
            return row;
        }
    }
    GameObject* content = scrollRect->content->gameObject();
    GameObject* row = createRow ? createRow(content) : CreateUIObject("Row", content);
    if (row && row->Parent() != content) row->SetParent(content);
    if (row) RectOf(row);
    return row;
}

void ListView::UpdateRows() {
    if (!scrollRect || !scrollRect->content) return;
    float top = scrollPosition(), bottom = top + ViewHeight();
    // The rows that touch the view, then one more below.
    int first = 0, last = -1;
    if (count_ > 0) {
        auto begin = offsets_.begin(), end = offsets_.end() - 1;
        // Finds the first row whose end lies below the view's top. With offsets 0, 45, 105 and top
        // 45 this is row 1, as row 0 ends exactly there.
        first = static_cast<int>(std::upper_bound(begin + 1, end + 1, top) - begin) - 1;
        first = std::clamp(first, 0, count_ - 1);
        // The last row that starts above the view's bottom; the next line adds the spare one. An
        // empty list skips this and keeps last below first, so every row is released and none is
        // made.
        last = static_cast<int>(std::lower_bound(begin, end, bottom) - begin) - 1;
        last = std::clamp(std::max(last, first) + 1, first, count_ - 1);
    }
    // Release rows that left, keep the others.
    for (size_t i = 0; i < shown_.size();) {
        Shown& s = shown_[i];
        if (s.index < first || s.index > last || !s.row) {
            if (GameObject* row = s.row.get()) {
                row->SetActive(false);
                pool_.push_back(s.row);
            }
            // The last entry fills the hole and `i` stays put so that entry is checked too. This
            // leaves shown_ in no index order, which is why RowAt searches it.
            shown_[i] = shown_.back();
            shown_.pop_back();
            continue;
        }
        ++i;
    }
    first_ = first;
    for (int index = first; index <= last; ++index) {
        if (RowAt(index)) continue;
        GameObject* row = TakeRow();
        if (!row) continue;
        RectTransform* rt = RectOf(row);
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        // The offsets include the gap after a row, so it is taken off to get the row's own height.
        rt->sizeDelta = {0, offsets_[static_cast<size_t>(index) + 1] - offsets_[static_cast<size_t>(index)] -
                                (index + 1 < count_ ? spacing : 0)};
        rt->SetAnchoredPosition({0, -offsets_[static_cast<size_t>(index)]});
        // Recorded before fillRow runs, so RowAt already finds the row inside that callback.
        shown_.push_back({index, Ref<GameObject>(row)});
        if (fillRow) fillRow(row, index);
    }
}

}  // namespace engine::ui
