#pragma once
// On the cup handle: while the handle is held, the cup turns to face the pointer around it.
#include "engine/core/Engine.h"

class LatteArtManager;

class QL_LookToMouse : public engine::Behaviour {
public:
    LatteArtManager* latteArtManager = nullptr;
    bool isClicking = false;
    float rotationSpeed = 0;
    engine::GameObject* obj = nullptr;

    void OnEnable() override;
    void Update() override;
    void OnButtonDown();
    void OnButtonUp();

    // The cup's turn, in degrees, for the handle at `handle` and the pointer at `pointer`
    // (screen pixels).
    static float HandleAngle(engine::Vector2 handle, engine::Vector2 pointer);

private:
    void LetImageReceiveHits(bool on);
    bool enabledOnce_ = false;
};
