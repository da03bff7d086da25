#pragma once
// Seedable random numbers: integer draws exclude the upper bound, float draws may take either.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // What the shared sequence starts from when the program (or the engine's reset) begins a run;
    // the sequences of their own that last a whole run are seeded from it too.
    static constexpr uint32_t kRunSeed = 12345u;
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
};

// A sequence of its own with the same draws, for scenery whose randomness must leave the shared
// sequence alone (the street outside the window must not change what the game deals).
class RandomStream {
public:
    explicit RandomStream(uint32_t seed = 1) : rng_(seed) {}
    void Seed(uint32_t seed) { rng_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937 rng_;
};

}  // namespace engine
