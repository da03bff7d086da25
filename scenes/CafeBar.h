#pragma once
// The bar both cafe scenes look at: the camera on its rig, the portrait stage with its points in
// the camera's order, the weather and the street life.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class PortraitSpineController;
class QL_BackgroundAnimationManager;
class QL_RainParticleManager;

namespace scenes {
struct CafeBar {
    PortraitSpineController* stage = nullptr;
    QL_RainParticleManager* rain = nullptr;
    QL_BackgroundAnimationManager* street = nullptr;
    engine::GameObject* blurPanel = nullptr;  // for the camera manager
};
CafeBar BuildCafeBar(engine::GameObject* root);
// The day's rain and mist falling through a world rectangle (x, y: lower left).
QL_RainParticleManager* BuildWeather(engine::GameObject* root, engine::Rect area);
}  // namespace scenes
