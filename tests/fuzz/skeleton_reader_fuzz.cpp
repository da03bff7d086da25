// The skeleton file reader on hostile input; whatever reads back is posed and played as the
// game would: every animation on a few tracks, queued, with events, bone positions and slots.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto skeletonData = engine::skeletal::ReadSkeletonJson(text, "fuzz.json", error);
    if (!skeletonData) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    engine::skeletal::Skeleton skeleton(skeletonData);
    engine::skeletal::AnimationState state(skeletonData);
    int events = 0;
    state.OnEvent([&](engine::skeletal::TrackEntry&, const engine::skeletal::Event& e) {
        events += static_cast<int>(e.name().size());
    });
    int track = 0;
    for (const auto& a : skeletonData->animations) {
        state.SetAnimation(track % 3, &a, track % 2 == 0);
        state.AddAnimation(track % 3, &a, false, track % 4 == 0 ? 0.0f : 0.5f);
        ++track;
    }
    for (int frame = 0; frame < 8; ++frame) {
        state.Update(frame == 5 ? 100.0f : 1.0f / 60);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    for (auto& slot : skeleton.slots()) (void)skeleton.SetAttachment(slot.name(), "cup");
    for (const auto& bone : skeleton.bones()) (void)bone.LocalToWorld({1, 1});
    state.ClearTracks();
    skeleton.SetToSetupPose();
    return events >= 0 ? 0 : 1;
}
