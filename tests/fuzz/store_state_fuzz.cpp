// A store stand-in's state file on hostile input. A file that loads is written again and must load
// back to the same state; a damaged one is set aside (and removed here, so the folder stays small).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Files.h"
#include "engine/store/StoreUserState.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    static const std::string path = engine::store::StoreUserState::PathFor("Fuzz", "1");
    static const std::string again = engine::store::StoreUserState::PathFor("Fuzz", "2");
    engine::store::StoreUserState state;
    if (!state.Save(path, nullptr)) return 0;  // creates the folder
    if (!engine::platform::WriteAllTextAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    if (!state.Load(path)) {
        engine::platform::DeleteFile(path + ".damaged");
        return 0;
    }
    engine::store::StoreUserState back;
    if (!state.Save(again, nullptr) || !back.Load(again) || back.achievements != state.achievements ||
        back.intStats != state.intStats || back.floatStats != state.floatStats)
        __builtin_trap();
    return 0;
}
