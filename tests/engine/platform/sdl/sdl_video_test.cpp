#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/gpu/Texture.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/FrameBuilder.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace sdl_video_test {
using namespace engine;

namespace {

// Half a second of red then half a second of blue, 64 by 48 at 25 frames a second, with a tone.
bool MakeVideo(const std::string& path) {
    const std::string cmd =
        "ffmpeg -hide_banner -loglevel error -y "
        "-f lavfi -i color=c=red:s=64x48:d=0.5:r=25 -f lavfi -i color=c=blue:s=64x48:d=0.5:r=25 "
        "-f lavfi -i sine=frequency=440:duration=1 "
        "-filter_complex '[0:v][1:v]concat=n=2:v=1[v]' -map '[v]' -map 2:a -c:v mpeg4 -q:v 2 -c:a aac '" +
        path + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

bool IsColour(const gpu::Texture2D& t, int r, int g, int b) {
    Color c = t.GetPixel(t.width() / 2, t.height() / 2);
    auto near = [](float v, int want) { return std::abs(v * 255 - want) < 16; };
    return near(c.r, r) && near(c.g, g) && near(c.b, b);
}

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
        path = world.DataDir() + "/QuillonProductionsIntro.mp4";
        ASSERT_TRUE(MakeVideo(path));
    }
    nc::test::World world;
    std::string path;
};

TEST_F(SdlVideoTest, DecodesPicturesInTimeAndDrainsAtTheEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlAudio audio;  // the sound track is decoded to the mixer's format
    ASSERT_TRUE(audio.Open());
    sdl::FfmpegVideo video;
    std::string why;
    ASSERT_TRUE(video.Open(path, why)) << why;
    EXPECT_EQ(video.width(), 64);
    EXPECT_EQ(video.height(), 48);
    EXPECT_NEAR(video.duration(), 1.0, 0.1);
    EXPECT_NEAR(static_cast<double>(video.soundBytes()), 44100.0 * 4, 44100.0 * 4 * 0.1);

    gpu::Texture2D frame(64, 48);
    EXPECT_TRUE(video.Advance(0.1, frame));
    EXPECT_TRUE(IsColour(frame, 255, 0, 0));
    EXPECT_FALSE(video.Advance(0.1, frame));  // nothing new before the next frame is due
    EXPECT_TRUE(video.Advance(0.8, frame));
    EXPECT_TRUE(IsColour(frame, 0, 0, 255));
    video.Advance(5, frame);
    video.Drain();
    EXPECT_TRUE(video.drained());
    EXPECT_NEAR(video.framesDecoded(), 25, 1);  // every picture of the file came out
    EXPECT_FALSE(video.Advance(6, frame));  // closed: nothing more, no crash
    audio.Close();
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SdlVideoTest, APlayingVideoShowsItsPicturesOverTheCamera) {
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<sdl::FfmpegVideo>(); });
    Screen::SetResolution(320, 240, false);
    GameObject::Create("Cam")->AddComponent<Camera>();
    auto* player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    player->url = path;
    bool ended = false;
    player->loopPointReached = [&](VideoPlayer&) { ended = true; };
    player->Play();
    ASSERT_TRUE(player->texture());
    EXPECT_DOUBLE_EQ(player->length(), VideoPlayer::ListedLength("QuillonProductionsIntro.mp4"));
    world.Step(2);
    EXPECT_TRUE(IsColour(*player->texture()->pixels, 255, 0, 0));

    render::FrameBuilder builder;
    const render::DrawItem* picture = nullptr;
    for (const auto& d : builder.Build().items)
        if (d.pixels == player->texture()->pixels.get()) picture = &d;
    ASSERT_NE(picture, nullptr);
    // Fitted to the width: 320 wide, 240 high (the same shape as the screen).
    EXPECT_EQ(picture->Bounds(), (Rect{0, 0, 320, 240}));

    world.Step(50);
    EXPECT_TRUE(IsColour(*player->texture()->pixels, 0, 0, 255));
    world.RunUntil([&] { return ended; }, 600);
    EXPECT_TRUE(ended);
    VideoPlayer::SetDecoderFactory(nullptr);
}

TEST_F(SdlVideoTest, TheSoundPlaysAtItsTargetSourcesVolumeAndFollowsIt) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<sdl::FfmpegVideo>(); });
    // The loudest sample the mixer wrote with the film's target source at a volume.
    auto heard = [&](float volume) {
        const std::string out = world.DataDir() + "/mixed" + std::to_string(volume) + ".raw";
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        sdl::SdlAudio audio;
        EXPECT_TRUE(audio.Open());
        auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
        music->SetVolume(volume);
        auto* player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->url = path;
        player->targetAudioSource = music;
        player->Play();
        EXPECT_EQ(Mix_Volume(sdl::kVideoChannel, -1), std::lround(volume * MIX_MAX_VOLUME));
        // The mixer's thread plays the sound track; wait, bounded, for its end.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Mix_Playing(sdl::kVideoChannel) && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        EXPECT_FALSE(Mix_Playing(sdl::kVideoChannel));
        // Changes of the source's volume reach the channel while the film plays.
        music->SetVolume(volume / 2);
        world.Step(2);
        EXPECT_EQ(Mix_Volume(sdl::kVideoChannel, -1), std::lround(volume / 2 * MIX_MAX_VOLUME));
        player->Stop();
        audio.Close();
        std::ifstream in(out, std::ios::binary);
        int peak = 0;
        int16_t sample;
        while (in.read(reinterpret_cast<char*>(&sample), 2)) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    };
    const int full = heard(1), half = heard(0.5f);
    EXPECT_GT(full, 1000);
    EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.02);
    VideoPlayer::SetDecoderFactory(nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

}  // namespace sdl_video_test
