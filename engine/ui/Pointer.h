#pragma once
// One pointer over the UI: where it is, what it hovers and what each button pressed. Moving it
// sends exit to the objects it left and enter to the ones it reached (the top-most hit and every
// parent of it); a button down goes to the nearest object that handles it and selects what it
// presses (pressing elsewhere clears the selection); the up goes to the pressed object, and a
// click follows when the pointer is still over the object that handles clicks. The wheel goes to
// the nearest scroll handler under the pointer.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Pointer {
public:
    Pointer() { hoverChain_.reserve(16); }

    void MoveTo(Vector2 screen);
    void Down(int button);
    // Without click the pressed object hears its up and no click follows.
    void Up(int button, bool click = true);
    void Scroll(Vector2 delta);
    // Leaves whatever it hovers and forgets presses (the pointer went away).
    void Reset();

    Vector2 position() const { return position_; }
    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed(int button) const;

private:
    static constexpr int kButtons = 3;
    Vector2 position_;
    Ref<GameObject> hovered_;
    std::vector<Ref<GameObject>> hoverChain_;  // the hovered object and its parents
    std::array<Ref<GameObject>, kButtons> pressed_;
    std::array<Ref<GameObject>, kButtons> clickTarget_;
};

}  // namespace engine::ui
