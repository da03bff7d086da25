// The key settings file on hostile input: read from a file as at start-up; whatever it holds, the
// settings come out in their valid forms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Files.h"
#include "game/persistence/QL_KeySettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    static const std::string path = [] {
        const std::string folder = engine::Application::persistentDataPath() + "/Config";
        engine::platform::CreateDirectories(folder);
        const std::string file = folder + "/keys.json";
        ::setenv(QL_KeySettings::ENV_FILE, file.c_str(), 1);
        return file;
    }();
    if (!engine::platform::WriteAllTextAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    QL_KeySettings::Reload();
    const auto& keys = QL_KeySettings::Get();
    if (keys.passPhrase.empty() || keys.initVector.size() != 16 || keys.storeClientId.empty() ||
        keys.storeClientSecret.empty() || QL_KeySettings::ProfileKey().size() != 32)
        __builtin_trap();
    return 0;
}
