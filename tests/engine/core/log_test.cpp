/*
 * Checks that a log capture filters by level and text, and that a later capture starts without the
 * lines of an earlier one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, CaptureCollectsLevelsAndRestores) {
    {
        engine::LogCapture capture;
        engine::Log::Warning("careful");
        engine::Log::Error("broken file");
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
        EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "broken"));
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    }
    // The first capture has ended with its scope.
    engine::LogCapture outer;
    engine::Log::Info("after");
    EXPECT_EQ(outer.Lines().size(), 1u);
}
