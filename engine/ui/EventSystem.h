#pragma once
// Pointer, selection and submit events, sent to every component of an object that handles them,
// and the event system that holds the selected object. A scene may have no event system.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

struct PointerEventData {
    Vector2 position;  // screen pixels, origin bottom-left, y up (engine/ui/Raycast.h)
    int button = 0;  // 0 left, 1 right, 2 middle
    int clickCount = 1;
    Vector2 scrollDelta;  // wheel steps; positive y scrolls up
};

struct BaseEventData {};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(const PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(const PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(const PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(const PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(const PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(const BaseEventData&) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(const BaseEventData&) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(const BaseEventData&) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(const BaseEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(const PointerEventData&) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(MoveDirection) = 0; };

// Sends an event to every live, enabled component of the object that handles it; returns
// whether any did. Behaviours on inactive objects or disabled ones hear nothing.
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    const auto& comps = go->Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) {
            fn(*h);
            any = true;
            if (!go->IsAlive()) break;
        }
    }
    return any;
}

// The object itself or the nearest parent that handles the event (clicks bubble up).
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        for (auto& c : g->Components())
            if (c->IsAlive() && dynamic_cast<Handler*>(c.get())) return g;
    return nullptr;
}

class EventSystem : public Behaviour {
public:
    // The enabled event system of the loaded scenes, else none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (none clears the selection).
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }
    GameObject* firstSelectedGameObject = nullptr;

    // A shown modal object (a question) holds the UI's input: nothing outside it can be
    // selected or hovered, and a selection left outside it is neither moved, submitted nor
    // cancelled. Setting one drops a selection outside it; hiding or destroying it ends it.
    void SetModal(GameObject* go);
    GameObject* modal() const;
    // Whether `go` may take the UI's input now (always, without a shown modal).
    bool Reaches(const GameObject* go) const;

    // Pad navigation and submit on the selected object.
    void Move(MoveDirection dir);
    void Submit();
    void Cancel();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Ref<GameObject> selected_;
    Ref<GameObject> modal_;
    bool selecting_ = false;
};

// Whether `go` is `ancestor` or lies under it.
bool Holds(const GameObject* ancestor, const GameObject* go);

// Clears the UI selection when an event system exists.
void ClearSelection();

}  // namespace engine::ui
