#pragma once
// Frame time as the game reads it. Values are set by Engine::Tick from an injectable clock.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled; 0 while the time scale is 0
    static float unscaledDeltaTime();
    static double time();              // game time since start-up
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static double realtimeSinceStartup();
};

}  // namespace engine
