#pragma once
// How a story arc ended: the story arc records, the custom branches and the profile's arc
// records all name it, so it lives on the ground.
#include <cstdint>

enum class ArcEndingStatus : int32_t { NORMAL = 0, GOOD = 1 };
