#include "game/frontend/QL_DebugMode.h"

void QL_DebugMode::DestroyDebugMode() { engine::Destroy(gameObject()); }
