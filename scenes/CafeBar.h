#pragma once
// The bar both cafe scenes look at: the camera on its rig, the portrait stage with its points in
// the camera's order, the weather and the street life.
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
};
CafeBar BuildCafeBar(engine::GameObject* root);
}  // namespace scenes
