#pragma once
// Seedable random numbers: integer draws exclude the upper bound, float draws may take either.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
};

}  // namespace engine
