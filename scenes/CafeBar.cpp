#include "scenes/CafeBar.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"
#include "engine/audio/Audio.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/stage/QL_CharacterSpineEventHandler.h"
#include "engine/skeletal/Animator.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/ambience/QL_ParallaxEffect.h"
#include "game/story/camera/QL_CameraMovementInput.h"
#include "game/story/ambience/QL_RainParticleManager.h"
#include "scenes/LatteArtScreen.h"

namespace scenes {
namespace {
// Where the counter's top edge is: the cast stands behind it, the rain stops at it.
constexpr float kCounterTop = -0.1f;
// The window in the back wall (tools/art/cafe_art.py): its top edge and half its width.
constexpr float kWindowTop = 1.55f;
constexpr float kWindowHalfWidth = 2.35f;

std::shared_ptr<engine::Sprite> Art(const char* key, int w, int h) {
    auto s = engine::Sprite::Find(key);
    return s ? s : engine::Sprite::Register(key, w, h);
}

// A template of one street sprite (a car or a walker) at a point, drawn just over the wall.
engine::Prefab StreetSprite(const char* name, const char* key, int w, int h, engine::Vector3 at, bool walker) {
    return [=](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform().SetPosition(at);
        go->transform().localScale = {0.8f, 0.8f, 1};
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = Art(key, w, h);
        r->sortingOrder = walker ? -96 : -90;
        if (walker) go->AddComponent<engine::Animator>();
        return go;
    };
}

// Seen through the window: cars each way with their passing sound, small groups of walkers in
// three depths, raindrops on the glass that change shape. The street's layer slides a little
// with the camera, so it reads as farther away than the wall (cars and walkers are moved in
// world units and keep their own pace).
QL_BackgroundAnimationManager* BuildStreet(engine::GameObject* root) {
    using namespace engine;
    GameObject* street = GameObject::Create("Street", root);
    street->AddComponent<QL_ParallaxEffect>()->paralaxEffect = 0.15f;
    auto* life = GameObject::Create("StreetLife", street)->AddComponent<QL_BackgroundAnimationManager>();
    life->containerSpawnObject = street;
    const float edge = kWindowHalfWidth - 0.35f, road = 0.12f;
    life->leftX = -edge;
    life->rightX = edge;
    life->carLeftPrefab = {StreetSprite("CarLeft", "cafe/car_left", 80, 36, {edge, road, 0}, false)};
    life->carRightPrefab = {StreetSprite("CarRight", "cafe/car_right", 80, 36, {-edge, road, 0}, false)};
    life->walkingPeoplePrefab = StreetSprite("Walker", "cafe/walker", 24, 56, {0, road + 0.18f, 0}, true);
    auto walk = std::make_shared<AnimatorController>();
    walk->name = "Walk";
    walk->parameters = {{"speed", AnimatorParameterType::Float, 1}};
    walk->states = {{"Walk", 0.8f, true, 1, "speed"}};
    life->walkingAC = {walk};
    life->depthColor = {{0.35f, 0.38f, 0.5f, 1}, {0.28f, 0.3f, 0.42f, 1}, {0.22f, 0.24f, 0.34f, 1}};
    for (const char* key : {"cafe/raindrop1", "cafe/raindrop2", "cafe/raindrop3"})
        life->rainDropSprite.push_back(Art(key, 12, 16));
    // Drops scattered over the glass, the same every night.
    const Vector2 drops[] = {{-1.9f, 1.2f}, {-1.2f, 0.5f}, {-0.6f, 1.35f}, {0.1f, 0.8f},
                             {0.7f, 0.3f},  {1.3f, 1.1f},  {1.9f, 0.6f},  {-0.2f, 0.2f}};
    for (size_t i = 0; i < std::size(drops); ++i) {
        auto* go = GameObject::Create("WindowRaindrop" + std::to_string(i + 1), root);  // on the glass
        go->transform().localPosition = {drops[i].x, drops[i].y, 0};
        auto* drop = go->AddComponent<QL_RainAnimationUI>();
        drop->rainImage = go->AddComponent<SpriteRenderer>();
        drop->rainImage->sortingOrder = -80;
        life->rainDropImage.push_back(drop);
    }
    return life;
}
// A small particle effect: steam off a cup, the cigarette's ember and wisp, a puff of smoke.
// The cigarette and the smoke also carry an animator, which their events restart.
engine::Prefab Effect(const char* name, engine::Color color, float size, float speed, float life, float rate,
                      bool animated) {
    return [=](engine::GameObject* parent) {
        using namespace engine;
        auto* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->shape.boxSize = {0.04f, 0.02f, 0};
        ps->shape.direction = {0, 1, 0};
        ps->shape.spreadDegrees = 18;
        ps->main.startSpeed = speed;
        ps->main.startLifetime = life;
        ps->main.startSize = size;
        ps->main.startColor = color;
        ps->main.maxParticles = 60;
        ps->emission.rateOverTime = rate;
        if (animated) {
            auto controller = std::make_shared<AnimatorController>();
            controller->name = name;
            controller->states = {{"Play", life, true, 1, ""}};
            go->AddComponent<Animator>()->SetController(controller);
        }
        return go;
    };
}

// The character template of the bar: the plain one with the cup steam, the cigarette and the
// smoke, which the skeletons' events place on their bones.
engine::GameObject* BuildCharacterTemplate(engine::GameObject* parent) {
    engine::GameObject* go = BuildCharacterSpineObject(parent);
    auto* data = go->GetComponent<QL_CharacterSpineData>();
    data->drinkSteamParticle = Effect("DrinkSteam", {0.95f, 0.95f, 1, 0.18f}, 0.12f, 0.25f, 1.6f, 8, false);
    data->cigaratteParticle = Effect("Cigarette", {0.85f, 0.85f, 0.9f, 0.25f}, 0.05f, 0.15f, 1.2f, 6, true);
    data->smokeParticle = Effect("Smoke", {0.7f, 0.7f, 0.75f, 0.2f}, 0.3f, 0.35f, 2.2f, 10, true);
    return go;
}

// The werewolf's slam, growls and sighs, which its own event handler plays.
void GiveWerewolfItsSounds() {
    auto handler = std::dynamic_pointer_cast<QL_CharacterSpineWerewolfEventHandler>(
        QL_CharacterSpineEventHandler::Find("QL_CharacterSpineWerewolfEventHandler"));
    if (!handler || handler->slamSFX) return;
    handler->slamSFX = engine::AudioClips::Find("WerewolfSlam");
    handler->angrySFX = {engine::AudioClips::Find("WerewolfGrowl1"), engine::AudioClips::Find("WerewolfGrowl2")};
    handler->calmSFX = engine::AudioClips::Find("WerewolfCalm");
    handler->idleSFX = engine::AudioClips::Find("WerewolfIdle");
}
}  // namespace

QL_RainParticleManager* BuildWeather(engine::GameObject* root, engine::Rect area) {
    using namespace engine;
    GameObject* weather = GameObject::Create("Weather", root);
    auto* rain = weather->AddComponent<QL_RainParticleManager>();
    const float top = area.y + area.height, bottom = area.y, width = area.width, middle = area.x + width / 2;
    GameObject* big = GameObject::Create("BigRain", weather);
    big->transform().localPosition = {middle, top, 0};
    auto* drops = rain->bigRainPS = big->AddComponent<ParticleSystem>();
    drops->shape.boxSize = {width, 0, 0};
    drops->shape.direction = {0.1f, -1, 0};
    drops->main.startSpeed = 8;
    drops->main.startLifetime = (top - bottom) / 8;
    drops->main.startSize = 0.3f;
    drops->main.startColor = {0.75f, 0.8f, 0.92f, 0.45f};
    GameObject* mist = GameObject::Create("Mist", weather);
    mist->transform().localPosition = {middle, bottom + 0.2f, 0};
    auto* haze = rain->bigRainMistPS = mist->AddComponent<ParticleSystem>();
    haze->shape.boxSize = {width - 0.4f, 0.3f, 0};
    haze->shape.direction = {1, 0, 0};
    haze->shape.spreadDegrees = 40;
    haze->main.startSpeed = 0.15f;
    haze->main.startLifetime = 3;
    haze->main.startSize = 2.5f;
    haze->main.startColor = {0.6f, 0.65f, 0.78f, 0.06f};
    rain->smallRainScript = GameObject::Create("SmallRain", weather)->AddComponent<Rain2D>();
    rain->smallRainScript->area = area;
    rain->smallRainScript->color = {0.7f, 0.75f, 0.85f, 0.3f};
    return rain;
}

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
    mainCamera->AddComponent<CameraResolution>();  // the bar as a 16:9 picture at any window shape
    mainCamera->AddComponent<QL_CameraMovementInput>();
    bar.stage = GameObject::Create("Stage", root)->AddComponent<PortraitSpineController>();
    const std::pair<const char*, float> points[] = {{"MiddleLeft", -1}, {"MiddleRight", 1}, {"Left", -2.5f},
                                                    {"Right", 2.5f}, {"OffscreenLeft", -6}, {"OffscreenRight", 6},
                                                    {"Middle", 0}, {"StartingPos", 0}};
    for (auto [name, x] : points) bar.stage->AddPosition(name, {x, -0.5f, 0});
    bar.stage->defaultPosition = bar.stage->GetPosition("Middle");
    bar.stage->characterSpinePrefab = &BuildCharacterTemplate;
    GiveWerewolfItsSounds();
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
    bar.rain = BuildWeather(root, {-kWindowHalfWidth, kCounterTop, 2 * kWindowHalfWidth, kWindowTop - kCounterTop});
    bar.street = BuildStreet(root);
    // The veil over the bar while the camera is close on someone; the camera shows and hides it.
    bar.blurPanel = GameObject::Create("BlurPanel", root);
    bar.blurPanel->transform().localScale = {75, 40, 1};  // 16 pixels a side: the whole wall
    auto* veil = bar.blurPanel->AddComponent<SpriteRenderer>();
    veil->sprite = Sprite::Find("cafe/blur");
    if (!veil->sprite) veil->sprite = Sprite::Register("cafe/blur", 16, 16);
    veil->sortingOrder = -50;  // over the wall and the street, under the cast and the counter
    bar.blurPanel->SetActive(false);
    return bar;
}

}  // namespace scenes
