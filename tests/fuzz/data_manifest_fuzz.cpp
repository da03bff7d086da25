// The data manifest on hostile text: the input is split at the first NUL byte into two files
// merged in order (so merges across files are reached) over freshly built content tables.
#include <string>

#include "tests/fuzz/DataKindFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\0');
    std::vector<std::pair<std::string, std::string>> files = {{"a.json", text.substr(0, cut)}};
    if (cut != std::string::npos) files.emplace_back("b.json", text.substr(cut + 1));
    return nc::fuzz::MergeAndCheck(files);
}
