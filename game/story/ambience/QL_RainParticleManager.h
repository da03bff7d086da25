#pragma once
// The day's weather outside: the heavy rain and mist particle systems, the light 2D rain,
// and the falling raindrops seen through the window.
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"

class QL_WeatherDataScriptableObject;

class QL_RainParticleManager : public engine::Behaviour {
public:
    engine::ParticleSystem* bigRainPS = nullptr;
    engine::ParticleSystem* bigRainMistPS = nullptr;
    engine::Rain2D* bigRainScript = nullptr;
    engine::Rain2D* smallRainScript = nullptr;
    std::vector<std::shared_ptr<QL_WeatherDataScriptableObject>> rainDataList;

    // The weather of QL_Static::inGameDay.
    void ApplyCurrentRainData();
    // The weather of a day; a negative day is the quick save's day, else the farthest reached.
    void ApplyRainData(int day);
    void SetMist(bool activeMist, int intensity);
    void SetSmallRainEmission(float emission);
    void SetBigRainEmission(int maxParticles, int emission);
    void SetBigRainVelocityOverTime(float speed);

    void OnEnable() override;

private:
    bool started_ = false;
};

class QL_RainManager;

// One falling drop: down a fixed step a frame, back to the top below the window.
class QL_Raindrop : public engine::Behaviour {
public:
    QL_RainManager* rainManager = nullptr;
    void Update() override;
};

class QL_RainManager : public engine::Behaviour {
public:
    static constexpr int kRaindropCount = 100;
    engine::Prefab raindropPrefab;  // a sprite renderer and a QL_Raindrop
    std::vector<std::shared_ptr<engine::Sprite>> raindropSprites;

    void MoveWaterToRandomPosition(engine::GameObject* raindrop);
    void OnEnable() override;

private:
    bool started_ = false;
    engine::RandomStream random_;  // scenery: the game's shared sequence is left alone
};
