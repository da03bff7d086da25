/*
 * Pours the scripted heart through the real latte-art tools and compares the resulting milk with a
 * reference mask stored beside the test. Both are reduced to 32 by 32 cells and scored by
 * intersection over union, so small differences in outline are tolerated.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tools/fluid-demo/LatteArtPatterns.h"
#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace nc::test {
namespace {

// The reference heart: 32 rows of 32 cells over the cup's picture, '#' inside.
std::vector<std::string> ReferenceHeart() {
    // Found relative to this source file; if it cannot be opened, no rows come back and the size
    // check stops the test.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "heart_mask.txt");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(line);
    return rows;
}

TEST(LatteArtPattern, TheHeartPouredThroughTheToolsLooksLikeAHeart) {
    const std::vector<std::string> reference = ReferenceHeart();
    ASSERT_EQ(reference.size(), 32u);
    World world;
    auto frame = [&] { world.Step(); };
    latte_patterns::Controller* c = latte_patterns::Open(engine::Color(0.36f, 0.22f, 0.12f, 1), frame);
    ASSERT_EQ(c->state, GameState::LATTEART);
    latte_patterns::Play(*c->manager, latte_patterns::Heart(), world.step(), frame);
    FluidSimScript* sim = c->manager->LiveSim();
    ASSERT_NE(sim, nullptr);
    sim->JoinStepFree();
    // The dye as the camera sees it, thresholded half way between coffee and milk.
    const int n = sim->resolutionHidden, cell = n / 32;
    int both = 0, either = 0;
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            int light = 0;
            for (int dy = 0; dy < cell; ++dy)
                for (int dx = 0; dx < cell; ++dx) {
                    // Columns are mirrored: with n at 128 and cells of 4, column 0 reads x from
                    // 127 down to 124. Rows are not flipped.
                    const int gx = n - 1 - (col * cell + dx), gy = row * cell + dy;
                    light += sim->cpu.fluidRenderTextureSourceFreeTempSA[static_cast<size_t>(gy * n + gx)].g > 140;
                }
            // Needs a strict majority, so at least 9 of 16 samples.
            const bool milk = light * 2 > cell * cell;
            const bool heart = reference[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#';
            both += milk && heart;
            either += milk || heart;
        }
    const double iou = either ? static_cast<double>(both) / either : 0;
    EXPECT_GE(iou, 0.6) << "intersection " << both << " over union " << either;
    RecordProperty("iou", std::to_string(iou));
}

}  // namespace
}  // namespace nc::test
