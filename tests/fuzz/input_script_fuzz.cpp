// The headless input scripts (--input) on hostile text: parsed as the game parses them, then run
// against the headless input backend for a minute of script time with a probe that answers
// every condition, so every command a script can name reaches the backend's reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/nightcafe/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    nightcafe::InputScript script;
    std::string error;
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.input", error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    script.SetProbe([](const std::string& kind) -> std::optional<std::string> {
        if (kind == "scene") return std::string("MainMenuScene");
        return std::string("TWEENING");
    });
    // Bounded: at most a step a frame for a minute of frames at 60 per second.
    for (int frame = 0; frame < 3600 && !script.Finished() && script.Failure().empty(); ++frame)
        script.Run(frame / 60.0);
    return 0;
}
