/*
 * Turns pointer positions, button changes and wheel movement into handler events on UI objects.
 * MoveTo does the hit test and stores the result; Down, Up and Scroll act on that stored object,
 * so the position has to be brought up to date before them. Down remembers a press target and a
 * click target for its button, and Up uses both and clears them. Objects are held through Ref, so
 * one destroyed between calls reads as null.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"

namespace engine::ui {

GameObject* Pointer::pressed(int button) const {
    return button >= 0 && button < kButtons ? pressed_[static_cast<size_t>(button)].get() : nullptr;
}

void Pointer::MoveTo(Vector2 screen) {
    position_ = screen;
    GameObject* hit = RaycastTop(screen);
    // Under a shown modal the pointer finds nothing outside it.
    if (auto* es = EventSystem::current(); hit && es && !es->Reaches(hit)) hit = nullptr;
    // A miss still goes on while the chain is filled: a destroyed hovered object also reads as
    // null, and its surviving parents are owed their exit.
    if (hit == hovered_.get() && (hit || hoverChain_.empty())) return;
    PointerEventData e;
    e.position = screen;
    // Exits first, innermost first, for every object left behind.
    for (auto& ref : hoverChain_)
        if (GameObject* g = ref.get(); g && !Holds(g, hit))
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    Ref<GameObject> keep(hit);
    for (GameObject* g = hit; g; g = g->Parent()) {
        // A parent shared by the old and new hit hears neither exit nor enter, as when moving
        // between two buttons on one panel.
        bool already = std::any_of(hoverChain_.begin(), hoverChain_.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
        if (!already) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        if (!keep) break;  // an enter handler destroyed what the pointer is over
    }
    hoverChain_.clear();
    for (GameObject* g = keep.get(); g; g = g->Parent()) hoverChain_.emplace_back(g);
    hovered_ = keep;
}

void Pointer::Down(int button) {
    if (button < 0 || button >= kButtons) return;
    auto b = static_cast<size_t>(button);
    GameObject* hit = hovered_.get();
    PointerEventData e;
    e.position = position_;
    e.button = button;
    if (button == 0)
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != GetEventHandler<ISelectHandler>(hit))
            es->SetSelectedGameObject(nullptr);
    GameObject* target = GetEventHandler<IPointerDownHandler>(hit);
    pressed_[b] = Ref<GameObject>(target);
    // Kept apart from the press target because the nearest click handler may be a different
    // ancestor.
    clickTarget_[b] = Ref<GameObject>(GetEventHandler<IPointerClickHandler>(hit));
    if (target) Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void Pointer::Up(int button, bool click) {
    if (button < 0 || button >= kButtons) return;
    auto b = static_cast<size_t>(button);
    PointerEventData e;
    e.position = position_;
    e.button = button;
    // Taken before the up event; if that handler destroys the object, the Ref reads null and no
    // click follows.
    Ref<GameObject> clicked = click ? clickTarget_[b] : Ref<GameObject>();
    if (GameObject* target = pressed_[b].get())
        Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    pressed_[b] = {};
    clickTarget_[b] = {};
    GameObject* c = clicked.get();
    // Handlers are compared, not hits, so pressing a button's icon and releasing on its label
    // still clicks.
    if (c && c == GetEventHandler<IPointerClickHandler>(hovered_.get()))
        Execute<IPointerClickHandler>(c, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void Pointer::Scroll(Vector2 delta) {
    PointerEventData e;
    e.position = position_;
    e.scrollDelta = delta;
    if (GameObject* target = GetEventHandler<IScrollHandler>(hovered_.get()))
        Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

void Pointer::Reset() {
    PointerEventData e;
    e.position = position_;
    for (auto& ref : hoverChain_)
        if (GameObject* g = ref.get()) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    hoverChain_.clear();
    hovered_ = {};
    pressed_.fill({});
    clickTarget_.fill({});
}

}  // namespace engine::ui
