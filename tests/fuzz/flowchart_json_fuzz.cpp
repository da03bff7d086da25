// The flowchart loader on hostile text: whatever loads is walked as the game and the checker
// would walk it; every problem must render.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/TextTags.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::narrative::Flowchart fc;
    std::vector<engine::narrative::ContentProblem> problems;
    const bool loaded = engine::narrative::LoadFlowchartText(text, "fuzz.json", fc, problems);
    if (loaded != problems.empty()) __builtin_trap();  // a refusal always says why
    for (const auto& p : problems) (void)p.ToString();
    for (const auto& block : fc.Blocks())
        for (const auto& command : block->CommandList()) {
            (void)command->GetSummary();
            std::vector<std::string> names;
            command->GetReferencedBlockNames(names);
            for (const auto& n : names)
                if (!fc.HasBlock(n)) __builtin_trap();  // the loader checked every reference
        }
    (void)engine::narrative::UnbalancedTags(text);
    (void)engine::narrative::StripTags(text);
    return 0;
}
