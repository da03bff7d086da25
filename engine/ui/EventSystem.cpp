/*
 * Keeps the enabled event systems in one list and sends selection, move, submit and cancel events
 * to the selected object. SetSelectedGameObject is the path for every selection change, and it
 * refuses targets outside a shown modal. Move, Submit and Cancel test the modal again, because it
 * may have been shown after the selection was made.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {
// Holds plain pointers without owning them: OnEnable adds an entry and OnDisable must take it out
// again.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}
}  // namespace

bool Holds(const GameObject* ancestor, const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        if (g == ancestor) return true;
    return false;
}

EventSystem* EventSystem::current() {
    auto& list = Systems();
    // Newest first: with A enabled and then B, B answers, and A takes over once B is disabled.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->IsAlive()) return *it;
    return nullptr;
}

void EventSystem::OnEnable() { Systems().push_back(this); }
void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::Start() {
    // A selection made before Start wins over the configured first one.
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject);
}

void EventSystem::SetModal(GameObject* go) {
    // Stored before the test below, since Reaches reads it.
    modal_ = Ref<GameObject>(go);
    if (GameObject* sel = selected_.get(); sel && !Reaches(sel)) SetSelectedGameObject(nullptr);
}

GameObject* EventSystem::modal() const {
    GameObject* m = modal_.get();
    // A hidden modal counts as none but is still remembered, so showing it again restores its
    // hold.
    return m && m->activeInHierarchy() ? m : nullptr;
}

bool EventSystem::Reaches(const GameObject* go) const {
    GameObject* m = modal();
    return !m || Holds(m, go);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A select handler that selects again (menus often do) would recurse without end.
    if (selecting_) return;
    // Null skips this test, so the selection can be cleared while a modal is shown.
    if (go && !Reaches(go)) return;
    GameObject* old = selected_.get();
    if (old == go) return;
    selecting_ = true;
    BaseEventData data;
    if (old) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Set between the two events: OnDeselect handlers still see the old object as selected,
    // OnSelect handlers the new one.
    selected_ = Ref<GameObject>(go);
    if (go) Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::Move(MoveDirection dir) {
    if (GameObject* go = selected_.get(); go && Reaches(go)) Execute<IMoveHandler>(go, [&](IMoveHandler& h) { h.OnMove(dir); });
}

void EventSystem::Submit() {
    BaseEventData data;
    if (GameObject* go = selected_.get(); go && Reaches(go)) Execute<ISubmitHandler>(go, [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
    BaseEventData data;
    if (GameObject* go = selected_.get(); go && Reaches(go)) Execute<ICancelHandler>(go, [&](ICancelHandler& h) { h.OnCancel(data); });
}

void ClearSelection() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
