// The video list reader on hostile text: every length it keeps is a sane number of seconds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/video/VideoPlayer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [name, seconds] : engine::VideoPlayer::ReadVideoList(text, "videos.json"))
        if (!(seconds >= 0 && seconds <= 86400)) __builtin_trap();
    return 0;
}
