#include "engine/ui/UITestDriver.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine::ui::driver {
namespace {
bool Reachable(GameObject* go) { return go && go->activeInHierarchy() && GroupsBlockRaycasts(go); }
Pointer& DriverPointer() {
    static Pointer pointer;
    return pointer;
}
}  // namespace

GameObject* HoverAt(Vector2 screen) {
    DriverPointer().MoveTo(screen);
    return DriverPointer().hovered();
}

GameObject* ClickAt(Vector2 screen, int button) {
    Pointer& p = DriverPointer();
    p.MoveTo(screen);
    Ref<GameObject> hit(p.hovered());
    p.Down(button);
    p.Up(button);
    return hit.get();
}

GameObject* ScrollAt(Vector2 screen, float steps) {
    Pointer& p = DriverPointer();
    p.MoveTo(screen);
    p.Scroll({0, steps});
    return p.hovered();
}

bool Hover(GameObject* go) {
    if (!Reachable(go)) return false;
    PointerEventData e;
    return Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool Unhover(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    PointerEventData e;
    return Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
}

bool Click(GameObject* go, int button) {
    if (!Reachable(go)) return false;
    PointerEventData e;
    e.button = button;
    Ref<GameObject> keep(go);
    bool any = Execute<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!keep) return any;
    any |= Execute<IPointerUpHandler>(go, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (!keep) return any;
    if (GameObject* target = GetEventHandler<IPointerClickHandler>(go))
        any |= Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    return any;
}

bool Select(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    if (auto* es = EventSystem::current()) {
        es->SetSelectedGameObject(go);
        return es->currentSelectedGameObject() == go;
    }
    BaseEventData d;
    return Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(d); });
}

bool Deselect(GameObject* go) {
    if (!go) return false;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == go) {
        es->SetSelectedGameObject(nullptr);
        return true;
    }
    BaseEventData d;
    return Execute<IDeselectHandler>(go, [&](IDeselectHandler& h) { h.OnDeselect(d); });
}

bool Submit(GameObject* go) {
    BaseEventData d;
    return Execute<ISubmitHandler>(go, [&](ISubmitHandler& h) { h.OnSubmit(d); });
}

bool Move(GameObject* go, MoveDirection dir) {
    return Execute<IMoveHandler>(go, [&](IMoveHandler& h) { h.OnMove(dir); });
}

}  // namespace engine::ui::driver
