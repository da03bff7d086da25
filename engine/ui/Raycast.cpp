#include "engine/ui/Raycast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// What a component is to the hit test, by its dynamic type. Casting every component of every
// object each frame costs more than the rest of the walk, so each type is classified once.
enum class Kind : uint8_t { Other, Rect, Graphic, Canvas, Group, Mask };

Kind KindOf(Component* c) {
    static std::vector<std::pair<const std::type_info*, Kind>> known;
    const std::type_info* type = &typeid(*c);
    for (const auto& [t, k] : known)
        if (t == type) return k;
    Kind k = dynamic_cast<RectTransform*>(c) ? Kind::Rect
           : dynamic_cast<Graphic*>(c)       ? Kind::Graphic
           : dynamic_cast<Canvas*>(c)        ? Kind::Canvas
           : dynamic_cast<CanvasGroup*>(c)   ? Kind::Group
           : dynamic_cast<Mask*>(c)          ? Kind::Mask
                                             : Kind::Other;
    known.emplace_back(type, k);
    return k;
}

struct Candidate {
    Graphic* graphic;
    int order;      // sorting order of the canvas that sorts it
    uint64_t seq;   // hierarchy order: later is drawn over earlier
};

// One walk down each root canvas: the point, the rectangle, the canvas order and the groups are
// carried down so no object walks its parents again. Masks prune what they hide.
class Walk {
public:
    explicit Walk(Vector2 screen) : screen_(screen) {}
    std::vector<Candidate>* all = nullptr;
    Candidate best{nullptr, 0, 0};

    void Root(Canvas* canvas) {
        GameObject* go = canvas->gameObject();
        Vector3 p{screen_.x, screen_.y, 0};
        if (GameObject* parent = go->Parent()) p = parent->transform().InverseTransformPoint(p);
        Visit(go, p, nullptr, canvas->sortingOrder, true, 1, true);
    }

private:
    static Vector3 ToLocal(const Transform& t, Vector3 inParent) {
        Vector3 v = inParent - t.localPosition;
        if (float deg = t.localEulerAngles.z; deg != 0) {
            float r = -deg * 3.14159265358979f / 180.0f;
            float c = std::cos(r), s = std::sin(r);
            v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
        }
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        return {div(v.x, t.localScale.x), div(v.y, t.localScale.y), div(v.z, t.localScale.z)};
    }

    void Visit(GameObject* go, Vector3 inParent, const Rect* parentRect, int order, bool groupsBlock, float groupAlpha,
               bool root = false) {
        if (!go->activeSelf() || !go->IsAlive()) return;
        Vector3 p = ToLocal(go->transform(), inParent);
        const auto& comps = go->Components();
        RectTransform* rt = nullptr;
        for (const auto& c : comps)
            if (c->IsAlive() && KindOf(c.get()) == Kind::Rect) {
                rt = static_cast<RectTransform*>(c.get());
                break;
            }
        Rect rect{};
        if (rt) rect = root ? rt->rect() : parentRect ? rt->RectBelow(*parentRect) : rt->rect();
        bool inside = rt && rect.Contains({p.x, p.y});
        const auto& children = go->Children();
        // Most objects are leaves away from the pointer: nothing on them can matter.
        if (!inside && children.empty()) return;
        Graphic* graphic = nullptr;
        for (const auto& c : comps) {
            Component* comp = c.get();
            if (comp == rt || !comp->IsAlive()) continue;
            switch (KindOf(comp)) {
                case Kind::Graphic:
                    if (!graphic) graphic = static_cast<Graphic*>(comp);
                    break;
                case Kind::Canvas: {
                    auto* canvas = static_cast<Canvas*>(comp);
                    if (!canvas->enabled()) return;  // nothing under a hidden canvas is hit
                    if (canvas->overrideSorting) order = canvas->sortingOrder;
                    break;
                }
                case Kind::Group: {
                    auto* group = static_cast<CanvasGroup*>(comp);
                    groupsBlock = group->ignoreParentGroups ? group->blocksRaycasts : groupsBlock && group->blocksRaycasts;
                    groupAlpha = group->ignoreParentGroups ? group->alpha : groupAlpha * group->alpha;
                    break;
                }
                case Kind::Mask:
                    if (static_cast<Mask*>(comp)->enabled() && !inside) return;  // hides all under it
                    break;
                default: break;
            }
        }
        ++seq_;
        // A group faded out whole is not shown: what it holds takes no pointer, which goes on to
        // whatever is shown beneath. (A clear graphic under a shown group still catches it: that
        // is how a screen covers what lies under it on purpose.)
        if (graphic && inside && groupsBlock && groupAlpha > 0 && graphic->raycastTarget && graphic->enabled()) {
            Candidate cand{graphic, order, seq_};
            if (all) all->push_back(cand);
            if (!best.graphic || order > best.order || (order == best.order && seq_ > best.seq)) best = cand;
        }
        for (size_t i = 0; i < children.size(); ++i)
            Visit(children[i], p, rt ? &rect : nullptr, order, groupsBlock, groupAlpha);
    }

    Vector2 screen_;
    uint64_t seq_ = 0;
};

void WalkCanvases(Walk& walk) {
    for (Canvas* c : Canvas::allCanvases())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) walk.Root(c);
}

}  // namespace

std::vector<RaycastResult> RaycastAll(Vector2 screen) {
    std::vector<Candidate> found;
    Walk walk(screen);
    walk.all = &found;
    WalkCanvases(walk);
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.seq > b.seq;
    });
    std::vector<RaycastResult> hits;
    hits.reserve(found.size());
    for (const auto& c : found) hits.push_back({c.graphic, c.graphic->gameObject()});
    return hits;
}

GameObject* RaycastTop(Vector2 screen) {
    Walk walk(screen);
    WalkCanvases(walk);
    return walk.best.graphic ? walk.best.graphic->gameObject() : nullptr;
}

}  // namespace engine::ui
