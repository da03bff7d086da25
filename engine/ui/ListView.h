#pragma once
// A long vertical list inside a scroll rect where only the rows in view exist: the rows that
// show, plus one below for the next scroll step. Rows are pooled: a row scrolled out is hidden
// and refilled for the next index that comes in. Row heights come from a callback (a chat log
// measures its lines), so the content is as tall as all rows together and the scroll bars read
// right. The list follows the scroll rect each LateUpdate and at once after every call here.
//
//   list->scrollRect = sr;                      // sr->content is where the rows go
//   list->createRow = [](GameObject* parent) { return MakeChatRow(parent); };
//   list->fillRow = [](GameObject* row, int i) { ... show entry i ... };
//   list->rowHeight = [](int i) { return MeasureEntry(i); };
//   list->Init(entries.size());
//   list->MoveToBottom();
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

class ListView : public Behaviour {
public:
    ScrollRect* scrollRect = nullptr;
    // Makes one pooled row under the content (none: an empty UI object).
    std::function<GameObject*(GameObject* content)> createRow;
    std::function<void(GameObject* row, int index)> fillRow;
    std::function<float(int index)> rowHeight;  // none: defaultRowHeight
    float defaultRowHeight = 40;
    float spacing = 0;

    // A new data count: heights are asked again and the rows in view refilled. The scroll
    // position is kept (clamped to the new length).
    void Init(int count);
    // Rows added at the end: heights are asked for the new rows and the last old one only (a new
    // row may change its predecessor's); the rows above keep theirs. The scroll position is kept.
    void Append(int count);
    // Rows of the same count changed: heights and texts again.
    void Refresh() { Init(count_); }
    int count() const { return count_; }

    // Pixels scrolled from the top (0: the first row at the top of the view).
    float scrollPosition() const;
    void SetScrollPosition(float pixels);
    void MoveToTop() { SetScrollPosition(0); }
    void MoveToBottom();
    // Where row i starts below the content's top, and the content's full height.
    float RowTop(int index) const;
    float contentHeight() const { return offsets_.empty() ? 0 : offsets_.back(); }

    // The row showing an index, or none when it is not in view.
    GameObject* RowAt(int index) const;
    int firstShown() const { return first_; }
    int shownCount() const { return static_cast<int>(shown_.size()); }

    void LateUpdate() override { UpdateRows(); }

private:
    struct Shown {
        int index;
        Ref<GameObject> row;
    };
    float ViewHeight() const;
    void MeasureFrom(int first);
    void Relayout();
    void UpdateRows();
    GameObject* TakeRow();
    int count_ = 0;
    int first_ = 0;
    std::vector<float> offsets_;  // offsets_[i]: top of row i; offsets_[count]: the total
    std::vector<Shown> shown_;
    std::vector<Ref<GameObject>> pool_;
};

}  // namespace engine::ui
