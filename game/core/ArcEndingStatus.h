#pragma once
// How a story arc ended; the profile keeps one per arc.
#include <cstdint>

enum class ArcEndingStatus : int32_t { NORMAL = 0, GOOD = 1 };
