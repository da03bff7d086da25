#pragma once
// Slides a background layer with the camera by a factor, so far layers move less; it holds
// still while a comic panel covers the cafe.
#include "engine/core/GameObject.h"

class QL_ParallaxEffect : public engine::Behaviour {
public:
    float startpos = 0;
    engine::GameObject* camObject = nullptr;  // default: the main camera's object
    float paralaxEffect = 0;

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool started_ = false;
};
