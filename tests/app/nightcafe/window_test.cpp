#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/World.h"

namespace {

bool OnPath(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

int Channel(float v) { return static_cast<int>(v * 255 + 0.5f); }

// The stand-in X server, offering no GL, so SDL draws with its own software renderer: a GL driver
// the server's GL would load (Mesa's) is unloaded with the window, and its leaks at that point
// can be neither mended nor named under the leak checker.
std::string XServer(const char* screen, const std::string& dir) {
    return nc::test::XvfbRun(std::string("-screen 0 ") + screen + " -extension GLX", dir + "/xvfb.log");
}

// The game in a window of a virtual display of `screen` ("1280x720x24"), run in DIR with its
// data in DIR/data, `environment` (the sound driver) and `arguments`; what it prints goes to
// DIR/run.log. The output it returns is for failure messages, as DIR goes with the test.
struct GameRun {
    int status;
    std::string output;
};

GameRun RunGame(const std::string& dir, const std::string& environment, const char* screen, const std::string& arguments) {
    const std::string cmd = "cd " + dir + " && env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " + environment + " timeout 300 " +
                            XServer(screen, dir) + NIGHTCAFE_BINARY " --window " + arguments + " --data-dir " + dir +
                            "/data > run.log 2>&1";
    const int status = std::system(cmd.c_str());
    return {status, nc::test::RunOutput(dir + "/run.log", dir + "/xvfb.log")};
}

TEST(NightcafeWindow, ScreenshotAfterTheTitleShowsItsLogo) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the window smoke test is skipped";
    nc::test::World world;
    const std::string shot = world.DataDir() + "/title.png";
    const GameRun run = RunGame(world.DataDir(), "SDL_AUDIODRIVER=dummy", "1280x720x24", "--screenshot " + shot);
    ASSERT_EQ(run.status, 0) << run.output;
    engine::render::Pixels p;
    ASSERT_TRUE(engine::render::ReadPng(shot, p));
    ASSERT_GT(p.width, 640);
    ASSERT_GT(p.height, 360);
    // The title's logo: 900 by 260 of the 1920 by 1080 layout, 290 above the centre, drawn at
    // the 720-line window's scale of 0.67 (603 by 174 pixels). Its cream letters show there, and
    // nothing of the stand-in box drawn for missing art.
    const int cx = p.width / 2, cy = p.height / 2 - 194;
    const engine::Color fill = engine::render::kPlaceholderFill;
    int cream = 0, standIn = 0, all = 0;
    for (int y = cy - 80; y <= cy + 80; ++y)
        for (int x = cx - 295; x <= cx + 295; ++x, ++all) {
            auto px = p.At(x, y);
            auto near = [&](int r, int g, int b) {
                return std::abs(px[0] - r) <= 14 && std::abs(px[1] - g) <= 14 && std::abs(px[2] - b) <= 14;
            };
            cream += near(246, 222, 170);
            standIn += near(Channel(fill.r), Channel(fill.g), Channel(fill.b));
        }
    EXPECT_GT(cream, all / 20) << "the logo's letters";
    EXPECT_LT(standIn, all / 200) << "a stand-in box where the logo belongs";
}

// What SDL's disk driver wrote (16-bit stereo at 44.1 kHz): the loudness of the whole file and of
// its last second, which the run wrote just before it stopped.
struct Sound {
    size_t samples = 0;
    int peak = 0;
    double rms = 0, lastSecondRms = 0;
};

Sound ReadSound(const std::string& path) {
    Sound out;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.samples = bytes.size() / 2;
    const size_t lastSecond = out.samples > 88200 ? out.samples - 88200 : 0;
    double sum = 0, lastSum = 0;
    for (size_t i = 0; i < out.samples; ++i) {
        int16_t v;
        std::memcpy(&v, bytes.data() + 2 * i, 2);
        sum += static_cast<double>(v) * v;
        if (i >= lastSecond) lastSum += static_cast<double>(v) * v;
        out.peak = std::max(out.peak, std::abs(static_cast<int>(v)));
    }
    if (out.samples) out.rms = std::sqrt(sum / static_cast<double>(out.samples));
    if (out.samples > lastSecond) out.lastSecondRms = std::sqrt(lastSum / static_cast<double>(out.samples - lastSecond));
    return out;
}

// Runs the game in a window with the disk driver; the sound goes to DIR/sound.raw, the log
// (verbose, so it names the music and ambience that start) to DIR/run.log.
std::string RunHeard(const std::string& dir, const std::string& arguments) {
    const GameRun run = RunGame(dir, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + dir + "/sound.raw", "1280x720x24",
                                "--verbose " + arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

// The title's and each cutscene's music reaches the sound device, and it is not silence; no
// scene finds its music list empty.
TEST(NightcafeWindow, TheTitleAndCutscenesMusicIsHeard) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the window sound test is skipped";
    for (const char* scene : {"MainMenuScene", "OpeningCutScene", "DailyCutScene"}) {
        SCOPED_TRACE(scene);
        nc::test::World world;
        const std::string text = RunHeard(world.DataDir(), std::string("--scene ") + scene + " --frames 240");
        const Sound sound = ReadSound(world.DataDir() + "/sound.raw");
        ASSERT_GT(sound.samples, 22050u) << "less than a quarter second of sound";
        EXPECT_GT(sound.peak, 2000) << "the music never got loud";
        EXPECT_GT(sound.rms, 100) << "mostly silence";
        EXPECT_NE(text.find("audio: music \""), std::string::npos) << text;
        EXPECT_EQ(text.find("empty clip list"), std::string::npos) << text;
    }
}

// A story day that rains is heard from its first line: the rain manager applies the day's
// weather and the rain ambience loops (day 2 drizzles; day 1 is clear and quiet at its first
// line). Played on until the first order, day 2's story music starts and carries on over the
// rain without a second rain loop. A first line is held six seconds: the car that passes as
// the street wakes has gone by then and the line is typed out, so what is left is the weather.
TEST(NightcafeWindow, ARainyStoryDayIsHeardWithItsMusic) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the window sound test is skipped";
    struct Case {
        const char* name;
        int day;
        const char* script;
        bool rain, music;
    };
    const Case cases[] = {
        {"clear day, first line", 1, "0.5 wait for scene InGameScene\n+0.5 press Return until state IN_DIALOGUE\n+6 stop\n",
         false, false},
        {"rainy day, first line", 2, "0.5 wait for scene InGameScene\n+0.5 press Return until state IN_DIALOGUE\n+6 stop\n",
         true, false},
        {"rainy day, first order", 2,
         "0.5 wait for scene InGameScene\n+0.5 press Return until state IN_DIALOGUE\n"
         "+0.4 press Return until state BREWING\n+2 stop\n",
         true, true},
    };
    double rainOnly = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nc::test::World world;
        const std::string script = world.DataDir() + "/day.input";
        std::ofstream(script) << c.script;
        const std::string text = RunHeard(world.DataDir(), "--day " + std::to_string(c.day) + " --input " + script);
        const Sound sound = ReadSound(world.DataDir() + "/sound.raw");
        ASSERT_GT(sound.samples, 88200u) << "less than a second of sound";
        const size_t rain = text.find("audio: ambience \"RainAmbience\" plays");
        EXPECT_EQ(rain != std::string::npos, c.rain) << text;
        if (rain != std::string::npos) {
            EXPECT_EQ(text.find("audio: ambience \"RainAmbience\" plays", rain + 1), std::string::npos) << "rain loops twice";
        }
        const size_t music = text.find("audio: music \"");
        EXPECT_EQ(music != std::string::npos, c.music) << text;
        if (c.rain && c.music) {
            EXPECT_LT(rain, music) << "the rain starts with the day, before the story's music";
        }
        EXPECT_EQ(text.find("empty clip list"), std::string::npos) << text;
        if (!c.rain && !c.music) {
            EXPECT_LT(sound.lastSecondRms, 30) << "a clear day's first line is quiet";
        }
        if (c.rain && !c.music) {
            EXPECT_GT(sound.lastSecondRms, 100) << "the rain is not heard";
            rainOnly = sound.lastSecondRms;
        }
        if (c.rain && c.music) {
            EXPECT_GT(sound.lastSecondRms, rainOnly) << "the music is not heard over the rain";
            EXPECT_GT(sound.peak, 2000) << "the music never got loud";
        }
    }
}

// Played by mouse in a 1920 by 1080 window: the first order brewed and served by clicks, and the
// second order's station, shot as it opens, shows nothing of the first drink (its glass, its
// saucer, its name, its serve and trash buttons, the brewing pictures): at each of those places
// it looks as the first order's station did.
TEST(NightcafeWindow, TheSecondOrdersStationShowsNothingOfTheFirstDrink) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the window test is skipped";
    nc::test::World world;
    const std::string dir = world.DataDir();
    const std::string first = dir + "/first.png", second = dir + "/second.png", script = dir + "/orders.input";
    std::ofstream(script) << "0.5 wait for state IN_DIALOGUE\n"
                             "+0.5 press Return until state BREWING\n"
                             "+2 shot " << first << "\n"
                             "+0.5 click Coffee\n+0.5 click Coffee\n+0.5 click Coffee\n+0.5 click BrewButton\n"
                             "+0 wait for state VIEWING_GLASS\n"
                             "+1 click ServeButton\n"
                             "+1 press Return until state BREWING\n"
                             "+2 shot " << second << "\n"
                             "+0.5 stop\n";
    const GameRun run = RunGame(dir, "SDL_AUDIODRIVER=dummy", "1920x1080x24", "--scene InGameScene --input " + script);
    ASSERT_EQ(run.status, 0) << run.output;
    engine::render::Pixels a, b;
    ASSERT_TRUE(engine::render::ReadPng(first, a)) << first;
    ASSERT_TRUE(engine::render::ReadPng(second, b)) << second;
    ASSERT_EQ(a.width, 1920);
    ASSERT_EQ(a.height, 1080);
    ASSERT_EQ(b.width, a.width);
    // Screen pixels from the top-left: the glass, its saucer, the drink's name, the serve and trash
    // buttons beside it, and the brewing pictures in the station's middle.
    const struct {
        const char* what;
        int x, y;
    } places[] = {{"glass", 1290, 500}, {"saucer", 1290, 698}, {"drink name", 1290, 790}, {"serve", 1680, 480},
                  {"trash", 1680, 600}, {"brewing picture", 1490, 560}};
    for (const auto& p : places) {
        auto pa = a.At(p.x, p.y), pb = b.At(p.x, p.y);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(pa[c], pb[c], 16) << p.what << " at " << p.x << "," << p.y;
    }
}

}  // namespace
