#include "scenes/CafeBar.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"
#include "game/story/PortraitSpineController.h"
#include "game/story/QL_BackgroundAnimationManager.h"
#include "game/story/QL_CameraMovementInput.h"
#include "game/story/QL_RainParticleManager.h"

namespace scenes {

CafeBar BuildCafeBar(engine::GameObject* root) {
    using namespace engine;
    CafeBar bar;
    GameObject* rig = GameObject::Create("CameraRig", root);
    GameObject* mainCamera = GameObject::Create("Main Camera", rig);
    mainCamera->tag = "MainCamera";
    mainCamera->transform().localPosition = {0, 0, -10};
    mainCamera->AddComponent<Camera>()->orthographicSize = 2;
    mainCamera->AddComponent<QL_CameraMovementInput>();
    bar.stage = GameObject::Create("Stage", root)->AddComponent<PortraitSpineController>();
    const std::pair<const char*, float> points[] = {{"MiddleLeft", -1}, {"MiddleRight", 1}, {"Left", -2.5f},
                                                    {"Right", 2.5f}, {"OffscreenLeft", -6}, {"OffscreenRight", 6},
                                                    {"Middle", 0}, {"StartingPos", 0}};
    for (auto [name, x] : points) bar.stage->AddPosition(name, {x, -0.5f, 0});
    bar.stage->defaultPosition = bar.stage->GetPosition("Middle");
    GameObject* weather = GameObject::Create("Weather", root);
    bar.rain = weather->AddComponent<QL_RainParticleManager>();
    bar.rain->bigRainPS = GameObject::Create("BigRain", weather)->AddComponent<ParticleSystem>();
    bar.rain->bigRainMistPS = GameObject::Create("Mist", weather)->AddComponent<ParticleSystem>();
    bar.rain->smallRainScript = GameObject::Create("SmallRain", weather)->AddComponent<Rain2D>();
    bar.street = GameObject::Create("Street", root)->AddComponent<QL_BackgroundAnimationManager>();
    return bar;
}

}  // namespace scenes
