#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

int Depth(const GameObject* g) {
    int d = 0;
    for (; g; g = g->Parent()) ++d;
    return d;
}

// Hierarchy order: true when a comes after b in a depth-first walk (so is drawn over it).
bool AfterInHierarchy(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    int da = Depth(a), db = Depth(b);
    bool aDeeper = da > db;
    const GameObject* x = a;
    const GameObject* y = b;
    while (da > db) x = x->Parent(), --da;
    while (db > da) y = y->Parent(), --db;
    if (x == y) return aDeeper;  // one holds the other: the child comes later
    while (x->Parent() != y->Parent()) x = x->Parent(), y = y->Parent();
    return x->transform().GetSiblingIndex() > y->transform().GetSiblingIndex();
}

const Canvas* SortingCanvas(const GameObject* go) {
    const Canvas* found = nullptr;
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>()) {
            found = c;
            if (c->overrideSorting || c->isRootCanvas()) return c;
        }
    return found;
}

bool CanvasesEnabled(const GameObject* go) {
    bool any = false;
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

bool Hit(const Graphic* g, Vector2 screen) {
    if (!g->IsAlive() || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    GameObject* go = g->gameObject();
    if (!CanvasesEnabled(go) || !GroupsBlockRaycasts(go)) return false;
    if (!g->rectTransform()->ContainsWorldPoint(screen)) return false;
    for (GameObject* p = go; p; p = p->Parent())
        if (auto* mask = p->GetComponent<Mask>(); mask && mask->isActiveAndEnabled())
            if (!RectOf(p)->ContainsWorldPoint(screen)) return false;
    return true;
}

}  // namespace

bool DrawnOver(const Graphic* a, const Graphic* b) {
    const Canvas* ca = SortingCanvas(a->gameObject());
    const Canvas* cb = SortingCanvas(b->gameObject());
    if (ca && cb && ca != cb && ca->sortingOrder != cb->sortingOrder) return ca->sortingOrder > cb->sortingOrder;
    return AfterInHierarchy(a->gameObject(), b->gameObject());
}

std::vector<RaycastResult> RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> hits;
    for (Graphic* g : Graphic::allGraphics())
        if (Hit(g, screen)) hits.push_back({g, g->gameObject()});
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return DrawnOver(a.graphic, b.graphic); });
    return hits;
}

GameObject* RaycastTop(Vector2 screen) {
    Graphic* best = nullptr;
    for (Graphic* g : Graphic::allGraphics())
        if (Hit(g, screen) && (!best || DrawnOver(g, best))) best = g;
    return best ? best->gameObject() : nullptr;
}

}  // namespace engine::ui
