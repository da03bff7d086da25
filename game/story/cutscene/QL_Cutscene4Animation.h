#pragma once
// Makes the lights of one slide flicker: two lamps breathe on their own loops while one or two
// light sources at a time dim and come back, for as long as the slide is enabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

class QL_Cutscene4Animation : public engine::Behaviour {
public:
    engine::ui::Image* lamp1 = nullptr;
    engine::ui::Image* lamp2 = nullptr;
    std::vector<engine::ui::Image*> lightSourceImages;
    float minFadeAnimation = 0.5f;
    float maxFadeAnimation = 0.7f;
    float minDurationAnimation = 0.9f;
    float maxDurationAnimation = 3;
    int lightSourceImagesLength = 0;
    engine::RoutineHandle AnimationCorutine;

    void OnEnable() override;
    void OnDisable() override;
    void StartAnimation();
    void StopAnimation();

private:
    engine::Routine DoLights();
    void LampLoop(engine::ui::Image* lamp);
    float OwnAlpha(engine::ui::Image* image);
    float RandomDuration();
    std::vector<std::pair<engine::ui::Image*, float>> ownAlpha_;
    bool running_ = false;
    // The flicker runs on real time for as long as the slide shows: it draws from a sequence of
    // its own, so how long a player looks never changes what the game deals later.
    engine::RandomStream random_{0xf11cu};
};
