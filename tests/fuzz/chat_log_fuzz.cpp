// The chat log as a quick save keeps it, on hostile text: the input is the record's "chatLog"
// list. Whatever reads back is written out and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveStateData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string text = "{\"chatLog\": " + std::string(reinterpret_cast<const char*>(data), size) + "}";
    std::string error;
    auto state = ql_json::ParseSaveState(text, error);
    if (!state) return 0;
    const std::string written = ql_json::Text(*state);
    auto again = ql_json::ParseSaveState(written, error);
    if (!again || ql_json::Text(*again) != written) __builtin_trap();
    return 0;
}
