#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace sdl_audio_test {
using namespace engine;

namespace {

// A mono 16-bit WAV of a square wave at the given amplitude (0..1); its second half at
// `laterAmplitude` when that is given.
void WriteSquareWav(const std::string& path, float amplitude, int samples, int rate = 44100, float laterAmplitude = -1) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    const auto level = static_cast<int16_t>(std::lround(amplitude * 32767));
    const auto later = laterAmplitude < 0 ? level : static_cast<int16_t>(std::lround(laterAmplitude * 32767));
    for (int i = 0; i < samples; ++i) {
        const int16_t l = i < samples / 2 ? level : later;
        u16(static_cast<uint16_t>((i / 50) % 2 ? l : -l));
    }
}

// Largest sample written by the disk driver (16-bit stereo), over the whole file.
int Peak(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    int peak = 0;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), 2)) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(SdlAudio, ASourcePlaysItsClipOnItsOwnChannelAtItsVolume) {
    nc::test::World world;
    // This list replaces the shipped one: put the shipped one back for the tests after this.
    struct ShippedClipsBack { ~ShippedClipsBack() { AudioClips::Clear(); } } shippedClipsBack;
    const std::string out = world.DataDir() + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // the disk device writes as fast as it mixes
    const std::string wav = world.DataDir() + "/tone.wav";
    WriteSquareWav(wav, 0.8f, 4410);
    // The clip list names the file.
    ASSERT_TRUE(AudioClips::LoadManifestText(
        R"({"clips": [{"name": "Tone", "length": 0.1, "channels": 1, "file": ")" + wav + R"("}]})", "test list"));
    auto clip = AudioClips::Find("Tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file, wav);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);

    sdl::SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    auto* go = GameObject::Create("Speaker");
    auto* a = go->AddComponent<AudioSource>();
    auto* b = go->AddComponent<AudioSource>();
    a->clip = clip;
    a->SetVolume(0.25f);
    a->Play();
    Engine::FlushCreation();
    audio.Sync();
    EXPECT_GE(audio.ChannelOf(a), 0);
    EXPECT_NE(audio.ChannelOf(a), audio.ChannelOf(b));
    // The mixer's thread plays the clip: wait for its channel to finish, or for the device to
    // have written the clip's 4410 frames and three more of its 1024-frame buffers after the wait
    // began (the clip was playing by then, so it has ended), however slow the machine.
    const int channel = audio.ChannelOf(a);
    auto written = [&] {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(out, ec);
        return ec ? uintmax_t{0} : size / sizeof(int16_t[2]);
    };
    const uintmax_t enough = written() + 4410 + 3 * 1024;
    // Bounded by the clock too, only so a broken mixer cannot hang the suite.
    auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Mix_Playing(channel) && written() < enough && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_FALSE(Mix_Playing(channel));
    audio.Close();

    // 0.8 of full scale at a quarter volume: about 0.2 of full scale.
    EXPECT_NEAR(Peak(out), 0.2 * 32767, 0.02 * 32767);
    unsetenv("SDL_AUDIODRIVER");
}

// Lengths of the loud (above half scale) and quiet runs of the left channel the disk driver
// wrote, from the first sample that sounds to the first silent one. Read on as the file grows:
// the device writes as fast as it mixes, so the file soon holds far more than the runs looked at.
class LoudAndQuietRuns {
public:
    explicit LoudAndQuietRuns(std::string path) : path_(path), in_(path, std::ios::binary) {}
    // Reads the whole frames written since the last call; the runs so far.
    const std::vector<int>& ReadOn() {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(path_, ec);
        if (ec || ended_) return runs_;
        const uintmax_t frames = std::min<uintmax_t>((size - offset_) / sizeof(int16_t[2]), 1 << 18);
        buffer_.resize(static_cast<size_t>(frames) * 2);
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset_));
        if (!in_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(frames * 4))) return runs_;
        offset_ += frames * 4;
        for (size_t i = 0; i < buffer_.size() && !ended_; i += 2) {
            const int v = std::abs(static_cast<int>(buffer_[i]));
            if (v == 0) {
                ended_ = started_;
                continue;
            }
            if (!started_ || (v > 16384) != loud_) runs_.push_back(0);
            started_ = true;
            loud_ = v > 16384;
            ++runs_.back();
        }
        return runs_;
    }

private:
    std::string path_;
    std::ifstream in_;
    uintmax_t offset_ = 0;
    std::vector<int16_t> buffer_;
    std::vector<int> runs_;
    bool started_ = false, loud_ = false, ended_ = false;
};

TEST(SdlAudio, AClipPlaysFromTheSourcesTime) {
    nc::test::World world;
    struct ShippedClipsBack { ~ShippedClipsBack() { AudioClips::Clear(); } } shippedClipsBack;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // 0.1 s: loud for the first half, quiet for the second.
    const std::string wav = world.DataDir() + "/steps.wav";
    WriteSquareWav(wav, 0.8f, 4410, 44100, 0.2f);
    ASSERT_TRUE(AudioClips::LoadManifestText(
        R"({"clips": [{"name": "Steps", "length": 0.1, "channels": 1, "file": ")" + wav + R"("}]})", "test list"));
    // Started 0.075 s in: the last 1102 samples, all quiet. Looping, the loop then goes round
    // the whole clip: the loud half follows.
    struct Case {
        bool loop;
        std::vector<int> firstRuns;
    };
    for (const Case& c : {Case{false, {1102}}, Case{true, {1102, 2205, 2205}}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        const std::string out = world.DataDir() + (c.loop ? "/loop.raw" : "/once.raw");
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        sdl::SdlAudio audio;
        ASSERT_TRUE(audio.Open());
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = AudioClips::Find("Steps");
        s->loop = c.loop;
        s->Play();
        s->SetTime(0.075f);
        Engine::FlushCreation();
        audio.Sync();
        // The mixer's thread plays it: wait for its end, or for the samples written since it began
        // to hold the runs looked at and the start of one more. The device writes silence from
        // the moment it opens, so a count of bytes alone says nothing of how far the clip got.
        const int channel = audio.ChannelOf(s);
        LoudAndQuietRuns written(out);
        auto done = [&] { return c.loop ? written.ReadOn().size() > c.firstRuns.size() : !Mix_Playing(channel); };
        // Bounded only so a broken mixer cannot hang the suite; far above any slow machine's need.
        auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        EXPECT_TRUE(done());
        audio.Close();
        s->Stop();

        std::vector<int> runs = written.ReadOn();
        ASSERT_GE(runs.size(), c.firstRuns.size());
        if (!c.loop) {
            EXPECT_EQ(runs.size(), 1u);  // nothing after the end
        }
        for (size_t i = 0; i < c.firstRuns.size(); ++i) EXPECT_NEAR(runs[i], c.firstRuns[i], 2) << "run " << i;
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
    nc::test::World world;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdl::SdlAudio audio;
    EXPECT_FALSE(audio.Open());
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->clip = AudioClips::Create("Beep", 1);
    s->Play();
    audio.Sync();
    world.Step(30);
    audio.Sync();
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);  // the source still keeps time
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

}  // namespace sdl_audio_test
