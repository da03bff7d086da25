// The clip list reader on hostile text: every clip it keeps has a sane length and format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::AudioClips::Clear();
    engine::AudioClips::LoadManifestText(text, "clips.json");
    // Names the fuzzer is likely to find from the seed.
    for (const char* name : {"a", "DoorBell", "MainMenuTheme"})
        if (auto clip = engine::AudioClips::Find(name)) {
            if (clip->frequency <= 0 || clip->channels <= 0 || clip->samples < 0) __builtin_trap();
            if (!std::isfinite(clip->length()) || clip->length() < 0) __builtin_trap();
        }
    engine::AudioClips::Clear();
    return 0;
}
