#pragma once
// A scroll view: content moving inside a viewport, with optional scroll bars.
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// Moving a scroll bar scrolls the content and scrolling moves the bars; the bars are listened to
// from Start, or at once when set through SetVerticalScrollbar / SetHorizontalScrollbar.
class ScrollRect : public Behaviour, public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // none: the scroll rect's own rectangle
    bool horizontal = true, vertical = true;
    float scrollSensitivity = 1;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    UIEvent<Vector2> onValueChanged;

    // 0 bottom / left, 1 top / right, as the scroll bars read them.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    void StopMovement() {}
    // A wheel or stick scroll of some lines (positive scrolls up).
    void Scroll(float delta);
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbar(Scrollbar* bar);

    void OnScroll(const PointerEventData& e) override { Scroll(e.scrollDelta.y); }
    void Awake() override;
    void Start() override { ListenToBars(); }

private:
    RectTransform* View() const;
    void Changed();
    void ListenToBars();
    Ref<Scrollbar> listenedV_, listenedH_;
};

}  // namespace engine::ui
