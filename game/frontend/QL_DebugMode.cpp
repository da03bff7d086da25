#include "game/frontend/QL_DebugMode.h"

#include "game/core/boot/QL_FrontEndHooks.h"

namespace {
// Start-up removes the panel through core's hook.
[[maybe_unused]] const bool debugHooked = [] {
    QL_FrontEndHooks::Get().destroyDebugMode = [] {
        if (auto* debug = QL_DebugMode::Instance()) debug->DestroyDebugMode();
    };
    return true;
}();
}  // namespace

void QL_DebugMode::DestroyDebugMode() { engine::Destroy(gameObject()); }
