/*
 * Sends widgets the events that a pointer or a pad would cause, by two routes. The positional
 * calls move one shared pointer and act on whatever its hit test finds there. The object calls
 * skip the hit test and run the handlers of the object they are given, most after checking that it
 * is active. FindShown and ScreenCentre link the two: one turns a name into an object, the other
 * an object into a point to aim at.
 */
#include "engine/ui/UITestDriver.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"

namespace engine::ui::driver {
namespace {
bool Reachable(GameObject* go) { return go && go->activeInHierarchy() && GroupsBlockRaycasts(go); }
// One pointer serves all positional calls and is built at the first of them, so the hover carries
// over: an object entered through HoverAt gets its exit when a later ClickAt moves elsewhere.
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
    // Taken before the press, because a handler may destroy the object or put another screen under
    // the pointer; the answer is what was aimed at, not what is there afterwards.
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

namespace {

// "a/b" matches an object b whose parent is a; a plain name matches the object's own name.
bool NameMatches(const GameObject* go, std::string_view name) {
    // Works from the last part of the name up through the parents: "Shop/Row/Buy" needs an object
    // Buy, its parent Row and its grandparent Shop. Running out of parents before names is no
    // match.
    for (;;) {
        const size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (!go || go->name != last) return false;
        if (slash == std::string_view::npos) return true;
        name = name.substr(0, slash);
        go = go->Parent();
    }
}

void Collect(GameObject* go, std::string_view name, std::vector<GameObject*>& out) {
    // An inactive object ends the walk for its whole subtree. An active one without a rectangle is
    // not collected, but its children are still searched.
    if (!go->activeSelf() || !go->IsAlive()) return;
    if (go->GetComponent<RectTransform>() && NameMatches(go, name)) out.push_back(go);
    for (GameObject* child : go->Children()) Collect(child, name, out);
}

}  // namespace

GameObject* FindShown(std::string_view name) {
    std::vector<GameObject*> found;
    for (Canvas* c : Canvas::allCanvases())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) Collect(c->gameObject(), name, found);
    // Of several with the name, the one a click at its centre reaches, as the player sees it.
    for (GameObject* go : found) {
        auto centre = ScreenCentre(go);
        GameObject* hit = centre ? RaycastTop(*centre) : nullptr;
        // The hit may be a child, such as a label inside a button, so its parents are searched for
        // the candidate too.
        for (GameObject* g = hit; g; g = g->Parent())
            if (g == go) return go;
    }
    for (GameObject* go : found)
        if (go->activeInHierarchy() && GroupsBlockRaycasts(go)) return go;
    return found.empty() ? nullptr : found.front();
}

std::optional<Vector2> ScreenCentre(GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    // Corners 0 and 2 are opposite, so their average is the centre even when the rectangle is
    // rotated: (100, 50) and (300, 90) give (200, 70).
    const auto corners = rt->GetWorldCorners();
    return Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

bool Hover(GameObject* go) {
    if (!Reachable(go)) return false;
    PointerEventData e;
    return Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool Unhover(GameObject* go) {
    // Only activity is asked here, not the canvas groups, so an object whose group stopped taking
    // raycasts after Hover can still be told that the pointer left.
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
    // Any handler may destroy the object, so the Ref is tested again before each further event;
    // what was handled so far is still returned.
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
        // True means the selection ended up on this object, whether or not it has a select
        // handler.
        return es->currentSelectedGameObject() == go;
    }
    BaseEventData d;
    return Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(d); });
}

bool Deselect(GameObject* go) {
    if (!go) return false;
    // The selection is cleared only when this object holds it; otherwise the object alone gets the
    // event and the selection elsewhere stays.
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
