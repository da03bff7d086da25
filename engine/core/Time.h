#pragma once
// Frame time as the game reads it. Values are set by Engine::Tick from an injectable clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // A frame counts at most this long: a stall (a debugger, a slow disk) must not make the next
    // frame replay seconds of timers and physics and so fall further behind.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    // A repeating timer fires at most this often in one frame; periods missed beyond that are
    // dropped, keeping the timer's phase.
    static constexpr int kMaximumTimerCatchUp = 10;

    static float deltaTime();          // scaled; 0 while the time scale is 0
    static float unscaledDeltaTime();
    static double time();              // game time since start-up
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static double realtimeSinceStartup();
    // Whether real time follows a clock (a window's run) rather than the fixed step (headless).
    static bool realtimeFollowsClock();
};

}  // namespace engine
