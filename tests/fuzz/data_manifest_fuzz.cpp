// The data manifest on hostile text: the input is split at the first NUL byte into two files
// merged in order (so merges across files are reached) over freshly built content tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Sprite.h"
#include "game/content/QL_ContentLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\0');
    std::vector<std::pair<std::string, std::string>> files = {{"a.json", text.substr(0, cut)}};
    if (cut != std::string::npos) files.emplace_back("b.json", text.substr(cut + 1));
    QL_ContentLibrary library = QL_BuildContentLibrary("/nonexistent-fuzz-data");
    QL_MergeDataManifestTexts(library, files);
    for (const auto& song : library.songs)
        if (!song) __builtin_trap();
    for (const auto& c : library.socialMediaCharacters)
        if (!c) __builtin_trap();
    engine::Sprite::ClearRegistry();  // pictures are registered by name; keep memory flat
    return 0;
}
