/*
 * Keeps the list of enabled canvases, fits screen-space root canvases to the screen and answers
 * what the groups and canvases above an object allow. Placement moves and scales the root, then
 * restores the anchored positions of the elements below it. The queries climb from the object
 * through its parents on each call and cache nothing.
 */
#include "engine/ui/Canvas.h"

#include <utility>
#include <vector>

#include <algorithm>

#include "engine/core/Application.h"

namespace engine::ui {
namespace {
// Parents before children, so each child is placed in its parent's new rectangle.
void CollectAnchored(GameObject* go, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (GameObject* child : go->Children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) out.emplace_back(rt, rt->anchoredPosition());
        // Descends through objects without a rectangle too, as elements may sit below them.
        CollectAnchored(child, out);
    }
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }
void Canvas::OnEnable() { Registry().push_back(this); }
void Canvas::OnDisable() { std::erase(Registry(), this); }

void Canvas::Awake() {
    RectOf(gameObject());
    PlaceOnScreen();
}

void Canvas::SetScaleFactor(float s) {
    scaleFactor = s;
    PlaceOnScreen();
}

void Canvas::PlaceOnScreen() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    // A scale of zero or less counts as 1, since the size is divided by it. At 1920 x 1080 with
    // scale 2, the centre is (960, 540) and the placed size 960 x 540.
    float s = scaleFactor > 0 ? scaleFactor : 1;
    // Children keep their places relative to their anchors when the screen changes size.
    KeepAnchoredPlaces(gameObject(), [&] {
        transform().localPosition = {Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
        transform().localScale = {s, s, 1};
        placedSize_ = {Screen::width() / s, Screen::height() / s};
    });
}

void KeepAnchoredPlaces(GameObject* go, const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> anchored;
    CollectAnchored(go, anchored);
    // The change must not destroy elements below the object: the list holds plain pointers that
    // are written through afterwards.
    change();
    for (auto& [rt, p] : anchored) rt->SetAnchoredPosition(p);
}

float GroupAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* cg = g->GetComponent<CanvasGroup>()) {
            // A group's own alpha counts before its ignore flag ends the climb: 0.5 under 0.8
            // gives 0.4, or 0.5 when the inner group ignores its parents.
            a *= cg->alpha;
            if (cg->ignoreParentGroups) break;
        }
    return a;
}

bool GroupsAllowInteraction(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* cg = g->GetComponent<CanvasGroup>()) {
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasesShown(const GameObject* go) {
    // Climbs to the top whatever ignoreParentGroups says, as that flag cuts off groups, not
    // canvases.
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* canvas = g->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

bool GroupsBlockRaycasts(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* cg = g->GetComponent<CanvasGroup>()) {
            if (!cg->blocksRaycasts) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

}  // namespace engine::ui
