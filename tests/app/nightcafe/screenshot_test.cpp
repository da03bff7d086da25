// Headless screenshots, drawn in memory by the software renderer: the story script's first
// latte art, just before the pour and while the milk goes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/RenderBackend.h"
#include "tests/support/World.h"

namespace {

// Frame `frame` of assets/input/story.input, played headless, as a picture.
engine::render::Pixels StoryShot(const nc::test::World& world, long frame) {
    const std::string root = std::string(NIGHTCAFE_ASSETS_DIR) + "/..";
    const std::string shot = world.DataDir() + "/story" + std::to_string(frame) + ".png";
    const std::string cmd = std::string(NIGHTCAFE_BINARY) + " --headless --frames " + std::to_string(frame) +
                            " --screenshot " + shot + " --data-dir " + world.DataDir() + "/data" +
                            std::to_string(frame) + " --input " + root + "/assets/input/story.input > " +
                            world.DataDir() + "/run" + std::to_string(frame) + ".log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    engine::render::Pixels p;
    EXPECT_TRUE(engine::render::ReadPng(shot, p)) << shot;
    return p;
}

// Milk-pale pixels inside the drink's circle (640 of the 1080 rows of the layout, at the
// screen's centre), its rim left out.
int MilkInTheCup(const engine::render::Pixels& p) {
    const float scale = std::min(p.width / 1920.0f, p.height / 1080.0f);
    const float r = 300 * scale, cx = p.width / 2.0f, cy = p.height / 2.0f;
    int milk = 0;
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
            const auto px = p.At(x, y);
            milk += std::min({px[0], px[1], px[2]}) > 170;
        }
    return milk;
}

// The frame at which the script first reaches the latte-art screen, read from a verbose run.
long LatteArtFrame(const nc::test::World& world) {
    const std::string root = std::string(NIGHTCAFE_ASSETS_DIR) + "/..", log = world.DataDir() + "/verbose.log";
    const std::string cmd = std::string(NIGHTCAFE_BINARY) + " --headless --verbose --frames 100000 --data-dir " +
                            world.DataDir() + "/verbose --input " + root + "/assets/input/story.input --transcript " +
                            world.DataDir() + "/story.txt > " + log + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("frame ", 0) == 0 && line.find(": input LATTE_ART") != std::string::npos)
            return std::stol(line.substr(6));
    return -1;
}

TEST(HeadlessScreenshot, TheStorysFirstPourShowsTheMilkInTheCup) {
    nc::test::World world;
    // The pour tool is chosen a second after the screen opens and the trigger held half a
    // second later, for a little over two seconds.
    const long open = LatteArtFrame(world);
    ASSERT_GT(open, 0) << "the script never reached latte art";
    const auto before = StoryShot(world, open + 60), during = StoryShot(world, open + 170);
    ASSERT_GT(before.width, 0);
    ASSERT_GT(during.width, 0);
    const int area = static_cast<int>(3.14159f * 300 * 300 * std::min(during.width / 1920.0f, during.height / 1080.0f) *
                                      std::min(during.width / 1920.0f, during.height / 1080.0f));
    // Before, only the pad's cursor is pale in the cup; while pouring a good part of it is milk.
    EXPECT_LT(MilkInTheCup(before), area / 50);
    EXPECT_GT(MilkInTheCup(during), area / 10);
    // Around the cup, coffee-dark: the drink shows, not a placeholder.
    const auto centreLeft = during.At(during.width / 2 - during.height / 5, during.height / 2);
    EXPECT_LT(centreLeft[0], 120);
    EXPECT_LT(centreLeft[2], 90);
}

}  // namespace
