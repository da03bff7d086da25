// The profile's JSON reader fed plain text (through the cipher almost no change reaches it).
// Whatever reads back is used as the game would, and writing it out and reading that again
// must give the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ProfileUse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto profile = ql_json::ParseProfile(text, error);
    if (!profile) return 0;
    const std::string written = ql_json::Text(*profile);
    auto again = ql_json::ParseProfile(written, error);
    if (!again || ql_json::Text(*again) != written) __builtin_trap();
    nc::fuzz::UseProfile(profile);
    return 0;
}
