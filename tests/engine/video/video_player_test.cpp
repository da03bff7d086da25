/*
 * Runs VideoPlayer inside a test world, writing small files into the world's data folder and
 * reading the outcome from the player's callbacks and the captured log. The files hold no real
 * video: what decides the outcome is whether a file exists, has content and is named in the video
 * list, which also gives its length. Callbacks are set before Play, and frames must then be
 * stepped before there is a result to check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/video/VideoPlayer.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace video_player_test {
using namespace engine;

TEST(VideoPlayer, MissingEmptyOrUnlistedFileReportsError) {
    nc::test::World world;
    auto dir = std::filesystem::path(world.DataDir());
    // Opening and closing the stream leaves a file of zero bytes; missing.mp4 is deliberately
    // never created.
    std::ofstream(dir / "empty.mp4").close();
    std::ofstream(dir / "unlisted.mp4") << "data";
    for (std::string file : {"missing.mp4", "empty.mp4", "unlisted.mp4"}) {
        auto* vp = GameObject::Create("v")->AddComponent<VideoPlayer>();
        std::string error;
        bool ended = false;
        vp->errorReceived = [&](VideoPlayer&, const std::string& e) { error = e; };
        vp->loopPointReached = [&](VideoPlayer&) { ended = true; };
        vp->url = (dir / file).string();
        vp->Play();
        world.Step(3);
        EXPECT_FALSE(error.empty()) << file;
        EXPECT_FALSE(ended) << file;
        EXPECT_FALSE(vp->isPlaying());
    }
    // A file the build does not ship is skipped with a warning; a broken one is an error.
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "missing.mp4"));
    // The missing file still reaches errorReceived in the loop above; only its log level differs.
    EXPECT_FALSE(world.log.Contains(LogLevel::Error, "missing.mp4"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "empty.mp4"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "unlisted.mp4"));
}

TEST(VideoPlayer, ListedFilePlaysItsLengthOnRealTime) {
    nc::test::World world;
    auto dir = std::filesystem::path(world.DataDir());
    std::ofstream(dir / "QuillonProductionsIntro.mp4") << "not really a film";
    auto* vp = GameObject::Create("v")->AddComponent<VideoPlayer>();
    int first = 0, ends = 0;
    vp->frameReady = [&](VideoPlayer&) { ++first; };
    vp->loopPointReached = [&](VideoPlayer&) { ++ends; };
    vp->url = (dir / "QuillonProductionsIntro.mp4").string();
    world.Step();
    vp->Play();
    // With scaled time stopped, the end can arrive only if playback counts real time.
    Time::SetTimeScale(0);
    world.Step();
    EXPECT_EQ(first, 1);
    // Stops 0.1 s short of the listed length; the next 0.2 s carries it 0.1 s past.
    world.RunFor(VideoPlayer::ListedLength("QuillonProductionsIntro.mp4") - 0.1);
    EXPECT_EQ(ends, 0);
    world.RunFor(0.2);
    EXPECT_EQ(ends, 1);
}

// The list is read from the assets folder in force: another folder brings its own list.
TEST(VideoPlayer, TheListFollowsTheAssetsFolder) {
    nc::test::World world;
    for (const char* name : {"first", "second"}) {
        const auto assets = std::filesystem::path(world.DataDir()) / name;
        std::filesystem::create_directories(assets / "Video");
        std::ofstream(assets / "Video" / "videos.json") << "{ \"" << name << ".mp4\": 4.0 }";
        Application::SetStreamingAssetsPath(assets.string());
        // On the second pass "second.mp4" is absent from the first folder's list, so a list kept
        // from the first pass would fail here.
        EXPECT_EQ(VideoPlayer::ListedLength(std::string(name) + ".mp4"), 4.0) << name;
    }
}

}  // namespace video_player_test
