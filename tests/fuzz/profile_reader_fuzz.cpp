// The profile reader on hostile input: the first byte picks the JSON reader or the whole file path
// (Base64, decipher, JSON); whatever reads back is then used as the game would use it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ProfileUse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    std::shared_ptr<QL_ProfileData> profile;
    if (data[0] & 1) {
        auto plain = QL_SaveLoadManager::Decrypt(text, error);
        if (plain) profile = ql_json::ParseProfile(*plain, error);
    } else {
        profile = ql_json::ParseProfile(text, error);
    }
    if (profile) nc::fuzz::UseProfile(profile);
    return 0;
}
