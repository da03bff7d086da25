#pragma once
// The root of a UI tree and the fade layers inside it.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float scaleFactor = 1;
    int sortingOrder = 0;
    // A nested canvas that sorts by its own order instead of drawing in its parent's turn.
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // A screen-space root canvas maps one world unit to one screen pixel: centred on the
    // screen and scaled by the scale factor. Refreshed at creation, when
    // the scale changes and when the frame builder sees the screen change size.
    void SetScaleFactor(float s);
    // Enabled canvases on active objects, in enabling order (the pointer's hit test walks the
    // root ones).
    static const std::vector<Canvas*>& allCanvases();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The screen size the canvas was last placed for (zero before): its rectangle's size.
    Vector2 placedSize() const { return placedSize_; }

private:
    void PlaceOnScreen();
    Vector2 placedSize_;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Product of the group alphas from the object up; and whether every group lets input through.
float GroupAlpha(const GameObject* go);
bool GroupsAllowInteraction(const GameObject* go);
bool GroupsBlockRaycasts(const GameObject* go);
// False when a canvas on the object or above it is disabled: the object is not drawn.
bool CanvasesShown(const GameObject* go);
// Runs a change of the object's rectangle (its size, anchors or scale) with every element under
// it keeping its place from its anchors, as a window's resize keeps a canvas's children.
void KeepAnchoredPlaces(GameObject* go, const std::function<void()>& change);

}  // namespace engine::ui
