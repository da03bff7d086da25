#pragma once
#include <cstdint>

// Desktop store flavour.
enum class PCPlatform : int32_t { Steam = 0, GOG = 1, DRM_FREE = 2 };
