/*
 * Runs the street on timers and short coroutines. Init seeds the random stream, sends the first
 * car and the first walkers at once and starts the raindrop loop; Update does nothing before that.
 * From then on Update counts one timer down for cars and one for walkers, and a timer that falls
 * below zero starts a spawn routine. The routine creates its objects, waits a frame and draws the
 * next delay, while a flag keeps Update from starting it again meanwhile. Spawned objects are
 * moved by a tween and destroyed by a delay of the same length.
 */
#include "game/story/ambience/QL_BackgroundAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Rain.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/registry/QL_Static.h"

namespace {
const int kSpeedHash = engine::Animator::StringToHash("speed");

// Gives null for an empty list, without drawing from the stream. The list's size is passed as the
// upper bound and the result used as an index, so Range on integers leaves its upper bound out.
template <class T>
const T* Pick(const std::vector<T>& list, engine::RandomStream& random) {
    return list.empty() ? nullptr : &list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void QL_RainAnimationUI::SetRainImage(std::shared_ptr<engine::Sprite> sprite, int previousIndex) {
    if (rainImage) rainImage->sprite = std::move(sprite);
    previousIndexSprite = previousIndex;
}

// Returns without setting initialized when the static data is not ready, so Update stays idle
// until a later call succeeds. The seed is at least 1: day 3 gives 4, and a negative day shares
// day 0's seed of 1.
void QL_BackgroundAnimationManager::Init() {
    if (!QL_Static::haveBeenInitialized) return;
    // Each night's street has its own pattern, the same on every play of that night.
    random_.Seed(1 + static_cast<uint32_t>(std::max(0, QL_Static::inGameDay)));
    RandomCarObject();
    RandomWalkingAnimationObject();
    // Taken once here and used by DoRainAnimation as the bound for its index, so rainDropSprite
    // must not shrink afterwards.
    raindropSpriteLength = static_cast<int>(rainDropSprite.size());
    canRunRainAnimation = raindropSpriteLength > 0 && !rainDropImage.empty();
    if (canRunRainAnimation) StartCoroutine(DoRainAnimation());
    initialized = true;
}

void QL_BackgroundAnimationManager::Update() {
    if (!initialized) return;
    // The timer stays below zero until the routine resets it. Without the isCarSpawing check, the
    // next Update could stop and restart the routine before it got that far.
    if (carTimer >= 0) carTimer -= engine::Time::deltaTime();
    else if (!isCarSpawing) RandomCarObject();
    if (walkingTimer >= 0) walkingTimer -= engine::Time::deltaTime();
    else if (!isWalkingSpawing) RandomWalkingAnimationObject();
}

engine::GameObject* QL_BackgroundAnimationManager::IntatntiateObject(const engine::Prefab& prefab) {
    if (!prefab) return nullptr;
    // With no container set, spawned objects become siblings of this object.
    engine::GameObject* parent = containerSpawnObject ? containerSpawnObject : gameObject()->Parent();
    return engine::Instantiate(prefab, parent);
}

void QL_BackgroundAnimationManager::CarResetTimerAnimation() {
    carTimer = random_.Range(minTimerCarSpawn, maxTimerCarSpawn);
    isCarSpawing = false;
}

void QL_BackgroundAnimationManager::WalkingResetTimerAnimation() {
    walkingTimer = random_.Range(minTimerWalkingSpawn, maxTimerWalkingSpawn);
    isWalkingSpawing = false;
}

void QL_BackgroundAnimationManager::RandomCarObject() {
    isCarSpawing = true;
    doCarAnimationCorutine.Stop();
    doCarAnimationCorutine = StartCoroutine(DoCarAnimation());
}

void QL_BackgroundAnimationManager::RandomWalkingAnimationObject() {
    isWalkingSpawing = true;
    doWalkingAnimationCorutine.Stop();
    doWalkingAnimationCorutine = StartCoroutine(DoWalkingAnimation());
}

engine::Routine QL_BackgroundAnimationManager::DoCarAnimation() {
    // The draw is 0 to 10, and six of those eleven values are even, so left comes up slightly more
    // often than right.
    bool left = random_.Range(0, 11) % 2 == 0;
    const auto& set = left ? carLeftPrefab : carRightPrefab;
    float target = left ? leftX : rightX;
    // Despite the name of its bounds this is a duration in seconds: it is the length of the tween
    // and also the delay before the car is destroyed, so a larger value means a slower car.
    float crossing = random_.Range(minCarSpeed, maxCarSpeed);
    if (QL_AudioManager* audio = QL_AudioManager::Instance()) audio->PlayCarAmbient();
    if (const engine::Prefab* prefab = Pick(set, random_))
        if (engine::GameObject* car = IntatntiateObject(*prefab)) {
            engine::tween::DOMoveX(car->transform(), target, crossing).SetEase(engine::tween::Ease::Linear);
            engine::Destroy(car, crossing);
        }
    co_await engine::NextFrame{};
    // The next delay counts from the spawn, not from the end of the crossing. With the default
    // values a car is gone after at most 5 seconds and the next comes after at least 20.
    CarResetTimerAnimation();
}

// One to five walkers, all created in the same frame; they spread out only through their different
// directions and walking times.
engine::Routine QL_BackgroundAnimationManager::DoWalkingAnimation() {
    int count = random_.Range(1, 6);
    // A factor of zero or less counts as 1, since the walking time is divided by it below.
    float factor = walkFactor > 0 ? walkFactor : 1;
    for (int i = 0; i < count && walkingPeoplePrefab; ++i) {
        bool fromRight = random_.Range(0, 11) % 2 == 0;
        float startX = fromRight ? rightX : leftX;
        float endX = fromRight ? leftX : rightX;
        float w = random_.Range(minWalkingTime, maxWalkingTime);
        engine::GameObject* walker = IntatntiateObject(walkingPeoplePrefab);
        if (!walker) break;
        if (auto* animator = walker->GetComponentInChildren<engine::Animator>(true)) {
            if (const auto* look = Pick(walkingAC, random_)) animator->SetController(*look);
            // The animation speed equals the walker's real speed, so the steps match the ground
            // covered. With edges 16 units apart, w = 32 and a factor of 2, the speed is 16 / 32 *
            // 2 = 1 unit a second and the walk below lasts 32 / 2 = 16 seconds.
            if (w > 0) animator->SetFloat(kSpeedHash, std::fabs(leftX - rightX) / w * factor, "speed");
        }
        if (auto* sprite = walker->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            sprite->flipX = fromRight;
            // One draw gives both the tint and the amount added to the sorting order, so a
            // walker's colour and its layer belong together.
            int d = depthColor.empty() ? 0 : random_.Range(0, static_cast<int>(depthColor.size()));
            sprite->color = depthColor.empty() ? engine::Color::white() : depthColor[static_cast<size_t>(d)];
            sprite->sortingOrder += d;
        }
        engine::Vector3 p = walker->transform().position();
        walker->transform().SetPosition({startX, p.y, p.z});
        engine::tween::DOMoveX(walker->transform(), endX, w / factor).SetEase(engine::tween::Ease::Linear);
        engine::Destroy(walker, w / factor);
    }
    co_await engine::NextFrame{};
    WalkingResetTimerAnimation();
}

engine::Routine QL_BackgroundAnimationManager::DoRainAnimation() {
    for (;;) {
        if (canRunRainAnimation) {
            canRunRainAnimation = false;
            // One drop is handled per frame, so ten drops take ten frames and the pause after the
            // pass one more. The loop keeps its place in rainDropImage across those frames, so the
            // list must not be changed during a pass.
            for (QL_RainAnimationUI* drop : rainDropImage) {
                if (drop && drop->IsAlive()) {
                    // With one shape there is no other to pick: the drop keeps it.
                    int index = engine::DrawDifferentIndex(raindropSpriteLength, drop->previousIndexSprite, random_);
                    if (index >= 0) drop->SetRainImage(rainDropSprite[static_cast<size_t>(index)], index);
                }
                co_await engine::NextFrame{};
            }
            canRunRainAnimation = true;
        }
        // This wait must stay outside the condition: with canRunRainAnimation false the loop would
        // otherwise spin without ever giving the frame back.
        co_await engine::NextFrame{};
    }
}
