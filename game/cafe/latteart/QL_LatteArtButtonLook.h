#pragma once
// A latte-art button's look, following the state its animator plays (the screen sets the states
// by name): "Normal" shows the face and its label, "NormalJoystick" adds the badge naming the pad
// button that presses it, "Highlighted" lights the face of the tool in use.
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace engine {
class Animator;
}

class QL_LatteArtButtonLook : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    engine::ui::Image* face = nullptr;
    engine::GameObject* padBadge = nullptr;
    engine::ui::RectTransform* label = nullptr;  // moves aside for the badge
    float labelShiftWithBadge = 0;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{1, 1, 1, 1};

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    enum class Look : uint8_t { Unset, Normal, Pad, Highlighted };
    void Apply();
    Look shown_ = Look::Unset;
};
