// The story script compiler on hostile text: every refusal says why, a script that compiles
// gives a flowchart the loader takes, and compiling its written-back text changes nothing more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/StoryScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    using namespace engine::narrative;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StoryCompile first = CompileStoryScript(text, "fuzz.story");
    for (const auto& p : first.problems) (void)p.ToString();
    if (!first.ok()) return 0;
    Flowchart fc;
    std::vector<ContentProblem> problems;
    if (!LoadFlowchartText(first.json, "fuzz.json", fc, problems)) __builtin_trap();
    const StoryCompile again = CompileStoryScript(first.source, "fuzz.story");
    if (!again.ok() || again.source != first.source || again.json != first.json) __builtin_trap();
    (void)UpdateTermTable("Key,English\nSAY.fuzz.1.,\"x\"\n", {&first});
    return 0;
}
