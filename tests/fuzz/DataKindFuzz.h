#pragma once
// Data files on hostile text. One kind: the input becomes the records of that kind in a data
// file ({"<kind>": input}), merged over freshly built content tables, so the fuzzer spends its
// time inside that kind's fields and references rather than on the file's outer shape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Sprite.h"
#include "game/content/QL_ContentLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

namespace nc::fuzz {

// The files merged in order over fresh tables; every record list the merge fills holds records.
inline int MergeAndCheck(const std::vector<std::pair<std::string, std::string>>& files) {
    InitOnce();
    QL_ContentLibrary library = QL_BuildContentLibrary("/nonexistent-fuzz-data");
    QL_MergeDataManifestTexts(library, files);
    for (const auto& song : library.songs)
        if (!song) __builtin_trap();
    for (const auto& day : library.dailyData)
        if (!day) __builtin_trap();
    for (const auto& c : library.socialMediaCharacters)
        if (!c) __builtin_trap();
    // An order or branch that was kept is whole: every rule names the block it leads to.
    for (const auto& e : library.brewEvents) {
        if (!e || e->branchingRules.empty()) __builtin_trap();
        for (const auto& r : e->branchingRules)
            if (r.targetBlock.empty()) __builtin_trap();
    }
    for (const auto& b : library.customBranches) {
        if (!b || b->branchingRules.empty()) __builtin_trap();
        for (const auto& r : b->branchingRules)
            if (r.targetBlock.empty()) __builtin_trap();
    }
    engine::Sprite::ClearRegistry();  // pictures are registered by name; keep memory flat
    return 0;
}

inline int MergeAsKind(const char* kind, const uint8_t* data, size_t size) {
    const std::string records(reinterpret_cast<const char*>(data), size);
    return MergeAndCheck({{std::string(kind) + ".json", "{\"" + std::string(kind) + "\": " + records + "}"}});
}

}  // namespace nc::fuzz
