#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    void Frames(int n, float dt = kDt, float real = kDt) {
        for (int i = 0; i < n; ++i) Audio::Update(dt, real);
    }
    LogCapture log;
};

TEST_F(AudioTest, SourceStopsAfterItsClipInGameTime) {
    AudioSource s;
    s.clip = AudioClips::Create("one", 1.0f);
    s.Play();
    Frames(59);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 59 * kDt, 1e-4);
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
    // Paused game time does not move it.
    s.Play();
    Frames(600, 0, kDt);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
}

TEST_F(AudioTest, LoopPauseUnpauseAndPitch) {
    AudioSource s;
    s.clip = AudioClips::Create("loop", 0.5f);
    s.loop = true;
    s.Play();
    Frames(45);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-3);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    Frames(10);
    EXPECT_NEAR(s.time(), 0.25f, 1e-3);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    s.loop = false;
    s.pitch = 2;
    Frames(8);  // 0.25 s of clip at double speed in 4 frames
    EXPECT_FALSE(s.isPlaying());

    AudioSource empty;
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(AudioTest, FadesRunOnTheirClockAndComplete) {
    AudioSource s;
    s.SetVolume(1);
    int done = 0;
    s.FadeVolume(0, 0.5f, [&] { ++done; });
    Frames(15);
    EXPECT_NEAR(s.volume(), 0.5f, 1e-3);
    Frames(15, 0, kDt);  // game paused: a game-time fade holds
    EXPECT_NEAR(s.volume(), 0.5f, 1e-3);
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s.volume(), 0);

    s.FadeVolume(1, 0.5f, [&] { ++done; }, /*realTime=*/true);
    Frames(30, 0, kDt);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(s.volume(), 1);

    s.FadeVolume(0.2f, 10, [&] { ++done; });
    s.KillFade(false);
    EXPECT_EQ(done, 2);
    s.FadeVolume(0.2f, 10, [&] { ++done; });
    s.KillFade(true);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(s.volume(), 0.2f);
    s.FadeVolume(0.7f, 0, [&] { ++done; });
    Frames(1);
    EXPECT_EQ(done, 4);
}

TEST_F(AudioTest, SourceDestroyedByACompletionDuringTheUpdate) {
    auto a = std::make_unique<AudioSource>();
    auto b = std::make_unique<AudioSource>();
    a->FadeVolume(0, 0, [&] { b.reset(); });
    Frames(2);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(Audio::Sources().size(), 1u);
}

TEST_F(AudioTest, ClipAtPointGoesAwayWhenDone) {
    Audio::PlayClipAtPoint(AudioClips::Create("blip", 0.1f), {0, 0, 0}, 0.5f);
    EXPECT_EQ(Audio::temporarySourceCount(), 1);
    Frames(7);
    EXPECT_EQ(Audio::temporarySourceCount(), 0);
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
