/*
 * Sorts each frame's time into a histogram per scene and turns these into summaries and text.
 * Adding a frame updates counts, sum and worst time at once; mean and percentile are worked out
 * when a summary is asked for. The run's total merges the scenes' bins and goes through the same
 * calculation, because percentiles of separate scenes can't be averaged into one.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameStats::Add(std::string_view scene, double ms, bool sceneLoad) {
    // The last scene's index is remembered, so the list is searched only when the name changes. A
    // scene that comes back goes on with its earlier entry.
    if (current_ >= scenes_.size() || scenes_[current_].name != scene) {
        current_ = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == scene; }) -
                   scenes_.begin();
        if (current_ == scenes_.size()) {
            Scene& s = scenes_.emplace_back();
            s.name = std::string(scene);
            s.sums.scene = s.name;
            s.bins.assign(kBins, 0);
        }
    }
    Scene& s = scenes_[current_];
    ms = std::max(0.0, ms);
    // 2.345 ms gives 234.5, so bin 234, which covers 2.34 to 2.35 ms.
    const int bin = std::min(kBins - 1, static_cast<int>(ms * 100));
    ++s.bins[static_cast<size_t>(bin)];
    ++s.sums.frames;
    s.total += ms;
    // The test for a negative index lets a first frame of 0 ms count as the worst; on a tie the
    // earlier frame stays.
    if (ms > s.sums.worst || s.sums.worstFrame < 0) {
        s.sums.worst = ms;
        s.sums.worstFrame = frames_;
    }
    // Once the slow list is full, later stalls still count in the sums but leave no entry of their
    // own.
    if (ms > kBudgetMs) {
        ++s.sums.over;
        if (sceneLoad) ++s.sums.overInLoads;
        else if (slowCount_ < kSlowKept) slow_[slowCount_++] = Slow{frames_, ms};
    }
    ++frames_;
}

FrameStats::Summary FrameStats::Summarise(const Scene& s) {
    Summary out = s.sums;
    if (out.frames == 0) return out;
    out.mean = s.total / static_cast<double>(out.frames);
    // The upper edge of the bin that holds the 99th percentile, never above the worst frame (which
    // it is when it falls among the frames past the histogram).
    const long rank = static_cast<long>(std::ceil(0.99 * static_cast<double>(out.frames)));
    // With 250 frames the rank is ceil(247.5) = 248, so the walk stops at the bin holding the
    // 248th shortest frame. Below 100 frames the rank is the last frame.
    long seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += s.bins[static_cast<size_t>(i)];
        if (seen >= rank) {
            out.p99 = i == kBins - 1 ? out.worst : std::min(out.worst, (i + 1) / 100.0);
            break;
        }
    }
    return out;
}

FrameStats::Summary FrameStats::Total() const {
    Scene all;
    all.bins.assign(kBins, 0);
    for (const Scene& s : scenes_) {
        for (int i = 0; i < kBins; ++i) all.bins[static_cast<size_t>(i)] += s.bins[static_cast<size_t>(i)];
        all.total += s.total;
        all.sums.frames += s.sums.frames;
        all.sums.over += s.sums.over;
        all.sums.overInLoads += s.sums.overInLoads;
        // Scenes without frames are passed over. The frame index is already counted over the whole
        // run, so it is copied as it is.
        if (s.sums.worstFrame >= 0 && (all.sums.worstFrame < 0 || s.sums.worst > all.sums.worst)) {
            all.sums.worst = s.sums.worst;
            all.sums.worstFrame = s.sums.worstFrame;
        }
    }
    return Summarise(all);
}

std::vector<FrameStats::Summary> FrameStats::ByScene() const {
    std::vector<Summary> out;
    for (const Scene& s : scenes_) out.push_back(Summarise(s));
    return out;
}

namespace {
std::string Line(const FrameStats::Summary& s) {
    char buf[256];
    // Frame numbers are printed counting from one, so an empty run, whose index is -1, shows frame
    // 0.
    std::snprintf(buf, sizeof buf,
                  "%ld frames, mean %.2f ms, 99th percentile %.2f ms, worst %.2f ms (frame %ld), %ld over 16.7 ms "
                  "(%ld loading a scene)",
                  s.frames, s.mean, s.p99, s.worst, s.worstFrame + 1, s.over, s.overInLoads);
    return buf;
}
}  // namespace

std::string FrameStats::Report(std::string_view title) const {
    std::string out = std::string(title) + ": " + Line(Total()) + "\n";
    if (slowCount_ > 0) {
        out += "  Stalls: over 16.7 ms outside a scene load at frame";
        for (int i = 0; i < slowCount_; ++i) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s %ld (%.2f ms)", i == 0 ? "" : ",", slow_[i].frame + 1, slow_[i].ms);
            out += buf;
        }
        out += "\n";
    }
    for (const Summary& s : ByScene()) out += "  " + s.scene + ": " + Line(s) + "\n";
    return out;
}

}  // namespace engine
