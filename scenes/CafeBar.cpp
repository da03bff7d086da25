#include "scenes/CafeBar.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/camera/QL_CameraMovementInput.h"
#include "game/story/ambience/QL_RainParticleManager.h"
#include "scenes/LatteArtScreen.h"

namespace scenes {
namespace {
// Where the counter's top edge is: the cast stands behind it, the rain stops at it.
constexpr float kCounterTop = -0.1f;
}  // namespace

CafeBar BuildCafeBar(engine::GameObject* root) {
    using namespace engine;
    CafeBar bar;
    GameObject* rig = GameObject::Create("CameraRig", root);
    GameObject* mainCamera = GameObject::Create("Main Camera", rig);
    mainCamera->tag = "MainCamera";
    mainCamera->transform().localPosition = {0, 0, -10};
    auto* camera = mainCamera->AddComponent<Camera>();
    camera->orthographicSize = 2;
    camera->cullingMask = ~(1u << kLatteArtLayer);  // the cup's surface is the latte-art camera's
    mainCamera->AddComponent<QL_CameraMovementInput>();
    bar.stage = GameObject::Create("Stage", root)->AddComponent<PortraitSpineController>();
    const std::pair<const char*, float> points[] = {{"MiddleLeft", -1}, {"MiddleRight", 1}, {"Left", -2.5f},
                                                    {"Right", 2.5f}, {"OffscreenLeft", -6}, {"OffscreenRight", 6},
                                                    {"Middle", 0}, {"StartingPos", 0}};
    for (auto [name, x] : points) bar.stage->AddPosition(name, {x, -0.5f, 0});
    bar.stage->defaultPosition = bar.stage->GetPosition("Middle");
    // The wall with its window onto the street and, in front of the cast, the counter: drawn
    // pictures of 12 by 6 and 12 by 2.4 world units (tools/art/cafe_art.py).
    auto picture = [root](const char* name, const char* key, int w, int h, Vector3 at, int order) {
        GameObject* go = GameObject::Create(name, root);
        go->transform().localPosition = at;
        go->transform().localScale = {2.5f, 2.5f, 1};
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Find(key);
        if (!r->sprite) r->sprite = Sprite::Register(key, w, h);
        r->sortingOrder = order;
    };
    picture("Backdrop", "cafe/backdrop", 480, 240, {0, 0, 0}, -100);
    picture("Counter", "cafe/counter", 480, 96, {0, kCounterTop - 1.2f, 0}, 100);
    // The rain falls behind the window's glass only: from its top to the counter.
    GameObject* weather = GameObject::Create("Weather", root);
    bar.rain = weather->AddComponent<QL_RainParticleManager>();
    const float top = 1.55f, width = 4.7f;
    GameObject* big = GameObject::Create("BigRain", weather);
    big->transform().localPosition = {0, top, 0};
    auto* drops = bar.rain->bigRainPS = big->AddComponent<ParticleSystem>();
    drops->shape.boxSize = {width, 0, 0};
    drops->shape.direction = {0.1f, -1, 0};
    drops->main.startSpeed = 8;
    drops->main.startLifetime = (top - kCounterTop) / 8;
    drops->main.startSize = 0.3f;
    drops->main.startColor = {0.75f, 0.8f, 0.92f, 0.45f};
    GameObject* mist = GameObject::Create("Mist", weather);
    mist->transform().localPosition = {0, kCounterTop + 0.2f, 0};
    auto* haze = bar.rain->bigRainMistPS = mist->AddComponent<ParticleSystem>();
    haze->shape.boxSize = {width - 0.4f, 0.3f, 0};
    haze->shape.direction = {1, 0, 0};
    haze->shape.spreadDegrees = 40;
    haze->main.startSpeed = 0.15f;
    haze->main.startLifetime = 3;
    haze->main.startSize = 2.5f;
    haze->main.startColor = {0.6f, 0.65f, 0.78f, 0.06f};
    bar.rain->smallRainScript = GameObject::Create("SmallRain", weather)->AddComponent<Rain2D>();
    bar.rain->smallRainScript->area = {-width / 2, kCounterTop, width, top - kCounterTop};
    bar.rain->smallRainScript->color = {0.7f, 0.75f, 0.85f, 0.3f};
    bar.street = GameObject::Create("Street", root)->AddComponent<QL_BackgroundAnimationManager>();
    return bar;
}

}  // namespace scenes
