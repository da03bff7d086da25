#pragma once
// The street behind the cafe's window: cars pass now and then with a passing sound, people
// walk by in small groups, and the raindrops on the window change shape one per frame.
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/skeletal/Animator.h"

// One raindrop on the window.
class QL_RainAnimationUI : public engine::Behaviour {
public:
    engine::SpriteRenderer* rainImage = nullptr;
    int previousIndexSprite = -1;

    void SetRainImage(std::shared_ptr<engine::Sprite> sprite, int previousIndex);
};

class QL_BackgroundAnimationManager : public engine::Behaviour {
public:
    engine::GameObject* containerSpawnObject = nullptr;
    std::vector<engine::Prefab> carLeftPrefab;
    std::vector<engine::Prefab> carRightPrefab;
    engine::Prefab walkingPeoplePrefab;
    float leftX = 0;
    float rightX = 0;
    float minTimerCarSpawn = 20;
    float maxTimerCarSpawn = 31;
    float minCarSpeed = 3;
    float maxCarSpeed = 5;
    std::vector<std::shared_ptr<const engine::AnimatorController>> walkingAC;
    float minTimerWalkingSpawn = 20;
    float maxTimerWalkingSpawn = 40;
    float minWalkingTime = 20;
    float maxWalkingTime = 41;
    float walkFactor = 2;
    std::vector<engine::Color> depthColor;
    std::vector<QL_RainAnimationUI*> rainDropImage;
    std::vector<std::shared_ptr<engine::Sprite>> rainDropSprite;
    int raindropSpriteLength = 0;
    bool canRunRainAnimation = false;
    float carTimer = 0;
    float walkingTimer = 0;
    bool isCarSpawing = false;
    bool isWalkingSpawing = false;
    bool initialized = false;
    engine::RoutineHandle doCarAnimationCorutine;
    engine::RoutineHandle doWalkingAnimationCorutine;

    void Init();
    void RandomCarObject();
    void RandomWalkingAnimationObject();
    void CarResetTimerAnimation();
    void WalkingResetTimerAnimation();
    engine::GameObject* IntatntiateObject(const engine::Prefab& prefab);

    void Update() override;

private:
    // Everything outside draws from a sequence of the street's own: when cars and walkers come,
    // which way and how fast they go, how they look and the drops' shapes. The street runs on its
    // own clock, so however long a scene ran it never changes what the game deals (the endless
    // mode's orders, for one).
    engine::RandomStream random_;
    engine::Routine DoCarAnimation();
    engine::Routine DoWalkingAnimation();
    engine::Routine DoRainAnimation();
};

// The cafe's lights: nothing to drive yet.
class QL_LightingManager : public engine::Behaviour {};
