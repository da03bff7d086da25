// The quick-save record's reader on hostile text. What reads back is checked as Continue checks
// it, and writing it out and reading that again must give the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::shared_ptr<QL_SaveStateData> state = ql_json::ParseSaveState(text, error);
    if (!state) return 0;
    (void)QL_SaveLoadManager::ValidateQuickSaveData(state);
    const std::string written = ql_json::Text(*state);
    auto again = ql_json::ParseSaveState(written, error);
    if (!again || ql_json::Text(*again) != written) __builtin_trap();
    return 0;
}
