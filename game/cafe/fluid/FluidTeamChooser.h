#pragma once
// Picks the worker team for the fluid step from the times steps really take: one thread and a few
// team sizes are each tried for a few steps, the fastest is kept, and now and then one step runs
// with another candidate, so a machine that gets busy (or quiet) moves the choice. Any team gives
// the same bits, so a try costs only time.
#include <cstddef>
#include <vector>

namespace engine {
class JobPool;
}

class FluidTeamChooser {
public:
    // Steps whose median is a candidate's time.
    static constexpr int kRecentSteps = 9;

    struct Candidate {
        int members = 1;
        engine::JobPool* pool = nullptr;  // none: the calling thread alone
        double handoff = 0;               // seconds of one empty fork-join of this team
        double time = 0;                  // seconds a step: the median of the recent ones
        double recent[kRecentSteps] = {};  // the last steps' seconds, oldest overwritten
        int recentCount = 0;
        int recentNext = 0;
        int samples = 0;
        bool dropped = false;
        int interval = kProbeEvery;  // steps between tries while it loses
        int due = 0;                 // step of its next try
        int lastTry = 0;             // step of its last try
    };

    // Steps each candidate is tried for at first, and how often another one is tried after: a
    // candidate that loses a try waits twice as long for the next, up to kMaxProbeEvery steps
    // (13 s at 25 steps a second), so tries of a slow team cost little.
    static constexpr int kTrialSteps = 3;
    static constexpr int kProbeEvery = 40;
    static constexpr int kMaxProbeEvery = 320;
    // A try that loses by much waits until the losses of all the teams' tries together are at
    // most kTryShare of the step time, however long that is (the bound only keeps the count
    // safe): a latte-art screen begun on a busy machine may stay on one thread, which is always
    // right, only slower. Larger teams wait as long; a team more than kFarSlower times the
    // one-thread step ends its first trial after one step.
    static constexpr double kTryShare = 0.01;
    static constexpr int kMaxCostlyProbeEvery = 1000000;
    static constexpr double kFarSlower = 2.0;
    // Fork-joins in one step (the passes spread over the team).
    static constexpr int kHandoffsPerStep = 5;

    // One thread only, until teams are added.
    void Reset();
    void Add(int members, engine::JobPool* pool, double handoffSeconds);
    // The candidate the next step runs with, and what it took.
    int Next();
    void Took(int candidate, double seconds);

    int chosen() const { return current_; }
    int chosenMembers() const { return candidates_[static_cast<std::size_t>(current_)].members; }
    const std::vector<Candidate>& candidates() const { return candidates_; }

private:
    std::vector<Candidate> candidates_{Candidate{}};
    int current_ = 0;
    int steps_ = 0;
};
