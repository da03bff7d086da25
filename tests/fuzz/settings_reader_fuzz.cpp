// The settings reader on hostile input; whatever reads back is installed and written out again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto settings = ql_json::ParseSettings(text, error)) {
        QL_Static::SetSettingsData(*settings);
        (void)ql_json::Text(*QL_Static::userSettingsData);
    }
    // The older quick-save files are plain JSON of the same kind.
    if (auto state = ql_json::ParseSaveState(text, error)) (void)ql_json::Text(*state);
    return 0;
}
