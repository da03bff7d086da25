#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

TEST(FrameStats, SummarisesTheRunAndEachScene) {
    engine::FrameStats stats;
    // A load frame over the budget, then 198 quick title frames and one slow one.
    stats.Add("InitScene", 30.0, true);
    for (int i = 0; i < 198; ++i) stats.Add("MainMenuScene", i < 100 ? 1.0 : 3.0, i == 0);
    stats.Add("MainMenuScene", 20.0);
    stats.Add("InitScene", 2.0);  // a scene seen again counts with its first frames

    const auto all = stats.Total();
    EXPECT_EQ(all.frames, 201);
    EXPECT_NEAR(all.mean, (30.0 + 100 * 1.0 + 98 * 3.0 + 20.0 + 2.0) / 201, 1e-9);
    EXPECT_DOUBLE_EQ(all.worst, 30.0);
    EXPECT_EQ(all.worstFrame, 0);
    EXPECT_EQ(all.over, 2);
    EXPECT_EQ(all.overInLoads, 1);
    // Two frames of 201 are slower than 3 ms: the 99th percentile is the 199th frame, 3 ms.
    EXPECT_NEAR(all.p99, 3.0, 0.011);

    const auto scenes = stats.ByScene();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].scene, "InitScene");
    EXPECT_EQ(scenes[0].frames, 2);
    EXPECT_DOUBLE_EQ(scenes[0].worst, 30.0);
    EXPECT_EQ(scenes[1].scene, "MainMenuScene");
    EXPECT_EQ(scenes[1].frames, 199);
    EXPECT_EQ(scenes[1].over, 1);
    EXPECT_EQ(scenes[1].overInLoads, 0);
    EXPECT_EQ(scenes[1].worstFrame, 199);
    EXPECT_NEAR(scenes[1].p99, 3.0, 0.011);

    const std::string report = stats.Report();
    EXPECT_NE(report.find("frame stats: 201 frames, mean"), std::string::npos) << report;
    EXPECT_NE(report.find("  MainMenuScene: 199 frames"), std::string::npos) << report;
    EXPECT_NE(report.find("worst 20.00 ms (frame 200), 1 over 16.7 ms (0 loading a scene)"), std::string::npos)
        << report;
    // The one slow frame that loaded nothing is named, under the run's line.
    EXPECT_NE(report.find("\n  Stalls: over 16.7 ms outside a scene load at frame 200 (20.00 ms)\n"), std::string::npos)
        << report;
}

TEST(FrameStats, EmptyAndVeryLongFrames) {
    engine::FrameStats stats;
    EXPECT_EQ(stats.Total().frames, 0);
    EXPECT_EQ(stats.Report(), "frame stats: 0 frames, mean 0.00 ms, 99th percentile 0.00 ms, worst 0.00 ms (frame 0), "
                              "0 over 16.7 ms (0 loading a scene)\n");
    stats.Add("A", 500.0);  // past the histogram: still the worst and the percentile
    EXPECT_DOUBLE_EQ(stats.Total().worst, 500.0);
    EXPECT_DOUBLE_EQ(stats.Total().p99, 500.0);
}

}  // namespace
