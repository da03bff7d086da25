/*
 * Checks audio sources and the clip list by counting frames and comparing the resulting clip
 * position, volume, completion calls and log entries. A fixture gives each test a world and one
 * game object that carries its sources. Time reaches a source in two ways: through the world's
 * step, as in the engine, or through direct advances that take game and real seconds separately.
 * Audio state is reached through static calls, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace audio_test {
using namespace engine;

namespace {

// The tests that step the world count on its frames having this length too: 59 steps must put a
// source at 59/60 s.
constexpr float kDt = 1.0f / 60.0f;

// Sources keep time through their own Update; these tests step a source by hand to set game
// and real time apart, and use the world where the engine must drive it.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::Reset();
        go = GameObject::Create("audio");
        world.Step();
    }
    void TearDown() override { Audio::Reset(); }
    // Each call adds another source to the same object, so one test can hold several side by side.
    AudioSource& NewSource() { return *go->AddComponent<AudioSource>(); }
    // Passing 0 for dt while real keeps its default imitates a paused game whose real clock still
    // runs.
    void Frames(AudioSource& s, int n, float dt = kDt, float real = kDt) {
        for (int i = 0; i < n; ++i) s.Advance(dt, real);
    }
    nc::test::World world;
    // Refers into world, so world has to stay declared above it to be constructed first.
    LogCapture& log = world.log;
    GameObject* go = nullptr;
};

TEST_F(AudioTest, SourceStopsAfterItsClipInGameTime) {
    AudioSource& s = NewSource();
    world.Step();
    s.clip = AudioClips::Create("one", 1.0f);
    s.Play();
    // The 1 s clip lasts 60 frames: after 59 it is still playing at about 0.983 s, and the next
    // frame ends it.
    world.Step(59);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 59 * kDt, 1e-4);
    world.Step(1);
    EXPECT_FALSE(s.isPlaying());
    // Paused game time does not move it.
    s.Play();
    engine::Time::SetTimeScale(0);
    world.Step(600);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioTest, SourcesAddedAtRunTime) {
    GameObject* holder = GameObject::Create("later");
    world.Step(3);
    auto* s = holder->AddComponent<AudioSource>();
    s->clip = AudioClips::Create("short", 0.25f);
    s->Play();
    world.RunFor(0.2);
    EXPECT_TRUE(s->isPlaying());
    world.RunFor(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopPauseUnpauseAndPitch) {
    AudioSource& s = NewSource();
    s.clip = AudioClips::Create("loop", 0.5f);
    s.loop = true;
    s.Play();
    // 45 frames are 0.75 s, so the 0.5 s loop has wrapped once and stands at 0.25 s.
    Frames(s, 45);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-3);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    Frames(s, 10);
    EXPECT_NEAR(s.time(), 0.25f, 1e-3);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    s.loop = false;
    // At pitch 2 the remaining 0.25 s of clip takes 0.125 s, or 7.5 frames, so the eighth frame
    // ends it.
    s.pitch = 2;
    Frames(s, 8);  // 0.25 s of clip at double speed in 4 frames
    EXPECT_FALSE(s.isPlaying());

    AudioSource& empty = NewSource();
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(AudioTest, FadesRunOnTheirClockAndComplete) {
    AudioSource& s = NewSource();
    s.SetVolume(1);
    int done = 0;
    s.FadeVolume(0, 0.5f, [&] { ++done; });
    // 15 frames are 0.25 s, half of the fade, hence volume 0.5.
    Frames(s, 15);
    EXPECT_NEAR(s.volume(), 0.5f, 1e-3);
    Frames(s, 15, 0, kDt);  // game paused: a game-time fade holds
    EXPECT_NEAR(s.volume(), 0.5f, 1e-3);
    Frames(s, 15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s.volume(), 0);

    s.FadeVolume(1, 0.5f, [&] { ++done; }, /*realTime=*/true);
    Frames(s, 30, 0, kDt);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(s.volume(), 1);

    s.FadeVolume(0.2f, 10, [&] { ++done; });
    // Killing with false drops the fade without its callback; with true it jumps to the target
    // volume and runs the callback.
    s.KillFade(false);
    EXPECT_EQ(done, 2);
    s.FadeVolume(0.2f, 10, [&] { ++done; });
    s.KillFade(true);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(s.volume(), 0.2f);
    s.FadeVolume(0.7f, 0, [&] { ++done; });
    Frames(s, 1);
    EXPECT_EQ(done, 4);
}

TEST_F(AudioTest, SourceDestroyedByACompletionDuringTheUpdate) {
    AudioSource& a = NewSource();
    engine::Ref<AudioSource> b(&NewSource());
    world.Step();
    // The zero-length fade completes while the engine is updating sources, so its callback removes
    // a sibling in the middle of that pass.
    a.FadeVolume(0, 0, [&] { engine::Destroy(b.get()); });
    world.Step(2);
    EXPECT_FALSE(b);
}

TEST_F(AudioTest, ClipAtPointGoesAwayWhenDone) {
    // Held by Ref because the source destroys itself after its clip; the Ref then tests false,
    // where a raw pointer would dangle.
    engine::Ref<AudioSource> s(Audio::PlayClipAtPoint(AudioClips::Create("blip", 0.1f), {0, 0, 0}, 0.5f));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    world.RunFor(0.2);
    EXPECT_FALSE(s);
    EXPECT_EQ(Audio::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(AudioTest, ManifestLoadsGoodEntriesAndReportsBadOnes) {
    namespace fs = std::filesystem;
    fs::path p = fs::temp_directory_path() / "nc_clips_test.json";
    std::ofstream(p) << R"({"clips": [
        {"name": "a", "length": 2.5},
        {"name": "b", "samples": 22050, "frequency": 22050, "channels": 1},
        {"length": 1},
        {"name": "c", "length": -1},
        {"name": "d", "length": 1, "frequency": 0}
    ]})";
    // Bad entries are reported one by one, by zero-based index, and don't fail the load. Entry b
    // gives no length, so it comes from 22050 samples / 22050 Hz = 1 s.
    ASSERT_TRUE(AudioClips::LoadManifest(p.string()));
    EXPECT_FLOAT_EQ(AudioClips::Find("a")->length(), 2.5f);
    EXPECT_FLOAT_EQ(AudioClips::Find("b")->length(), 1.0f);
    EXPECT_EQ(AudioClips::Find("b")->channels, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clip 2: needs a \"name\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clip 3 \"c\": needs a non-negative"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clip 4 \"d\": frequency and channels must be positive"));
    EXPECT_EQ(AudioClips::Find("c"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown clip \"c\""));
    EXPECT_EQ(AudioClips::Find(""), nullptr);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load reads it.
    std::ofstream(p) << "{ not json";
    EXPECT_FALSE(AudioClips::LoadManifest(p.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    fs::remove(p);
    EXPECT_FALSE(AudioClips::LoadManifest(p.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the clip list"));
}

TEST_F(AudioTest, ShippedClipListLoadsCleanly) {
    ASSERT_TRUE(AudioClips::LoadManifest(AudioClips::DefaultManifest()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_NE(AudioClips::Find("DoorBell"), nullptr);
}

}  // namespace

}  // namespace audio_test
