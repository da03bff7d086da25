#pragma once
// How long each frame's work took, overall and by scene: frames, mean, 99th percentile, worst,
// and frames over a 60 Hz display's 16.7 ms. Frames are kept as a histogram of 10 µs steps, so a
// run of any length costs the same memory and adding a frame allocates nothing (a scene's first
// frame makes its histogram).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameStats {
public:
    static constexpr double kBudgetMs = 1000.0 / 60.0;

    // One frame's work in milliseconds, counted for `scene`; `sceneLoad` marks a frame in which
    // a scene was loaded, the one kind of frame allowed over the budget.
    void Add(std::string_view scene, double ms, bool sceneLoad = false);

    struct Summary {
        std::string scene;  // empty for the whole run
        long frames = 0;
        double mean = 0, p99 = 0, worst = 0;
        long over = 0;         // frames over kBudgetMs
        long overInLoads = 0;  // of those, frames that loaded a scene
        long worstFrame = -1;  // index of the worst frame in the run
    };
    Summary Total() const;
    // In the order the scenes were first seen.
    std::vector<Summary> ByScene() const;
    long frames() const { return frames_; }
    // The first frames over kBudgetMs that loaded no scene (the ones a player sees as a stall),
    // each with its time; at most kSlowKept are kept.
    static constexpr int kSlowKept = 8;
    struct Slow {
        long frame = -1;  // index in the run
        double ms = 0;
    };
    const Slow* slowFrames() const { return slow_; }
    int slowFrameCount() const { return slowCount_; }
    // Lines for a player's terminal: the run under `title`, then each scene.
    std::string Report(std::string_view title = "frame stats") const;

private:
    static constexpr int kBins = 10000;  // 0 to 100 ms; longer frames count in the last bin
    struct Scene {
        std::string name;
        std::vector<uint32_t> bins;
        Summary sums;
        double total = 0;
    };
    static Summary Summarise(const Scene& s);
    std::vector<Scene> scenes_;
    size_t current_ = 0;
    long frames_ = 0;
    Slow slow_[kSlowKept];
    int slowCount_ = 0;
};

}  // namespace engine
