#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/World.h"

namespace {

bool OnPath(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

int Channel(float v) { return static_cast<int>(v * 255 + 0.5f); }

TEST(NightcafeWindow, ScreenshotAfterTheTitleShowsItsPlaceholder) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the window smoke test is skipped";
    nc::test::World world;
    const std::string shot = world.DataDir() + "/title.png";
    // The stand-in X server offers no GL, so SDL draws with its own software renderer: a GL
    // driver the server's GL would load (Mesa's) is unloaded with the window, and its leaks at
    // that point can be neither mended nor named under the leak checker.
    const std::string cmd = std::string("cd ") + world.DataDir() +
                            " && env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s '-screen 0 1280x720x24 -extension GLX' " NIGHTCAFE_BINARY
                            " --window --screenshot " + shot + " --data-dir " + world.DataDir() +
                            "/data > run.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << world.DataDir() << "/run.log";
    engine::render::Pixels p;
    ASSERT_TRUE(engine::render::ReadPng(shot, p));
    ASSERT_GT(p.width, 640);
    ASSERT_GT(p.height, 360);
    // The title's logo: 900 by 260 of the 1920 by 1080 layout, 290 above the centre, drawn at
    // the 720-line window's scale of 0.67 (603 by 174 pixels). Its fill shows left and right of
    // the middle, clear of the cross; its outline on the left edge.
    const int cx = p.width / 2, cy = p.height / 2 - 194;
    const engine::Color fill = engine::render::kPlaceholderFill, line = engine::render::kPlaceholderLine;
    for (auto [x, y, c] : {std::tuple{cx - 280, cy, fill}, {cx + 280, cy, fill}, {cx - 302, cy, line}}) {
        auto px = p.At(x, y);
        EXPECT_NEAR(px[0], Channel(c.r), 6) << x << "," << y;
        EXPECT_NEAR(px[1], Channel(c.g), 6) << x << "," << y;
        EXPECT_NEAR(px[2], Channel(c.b), 6) << x << "," << y;
    }
}

}  // namespace
