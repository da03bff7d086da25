#include "game/cafe/fluid/FluidTeamChooser.h"

#include <algorithm>

namespace {

// A step on a busy machine now and then waits a whole slice for its core; the median of the
// recent steps keeps one such step from making the running choice look slow (or a team fast).
void Record(FluidTeamChooser::Candidate& c, double seconds) {
    constexpr int kKept = FluidTeamChooser::kRecentSteps;
    c.recent[c.recentNext] = seconds;
    c.recentNext = (c.recentNext + 1) % kKept;
    c.recentCount = std::min(c.recentCount + 1, kKept);
    double sorted[kKept];
    std::copy(c.recent, c.recent + c.recentCount, sorted);
    std::nth_element(sorted, sorted + c.recentCount / 2, sorted + c.recentCount);
    c.time = sorted[c.recentCount / 2];
}

}  // namespace

void FluidTeamChooser::Reset() {
    candidates_.assign(1, Candidate{});
    current_ = 0;
    steps_ = 0;
}

void FluidTeamChooser::Add(int members, engine::JobPool* pool, double handoffSeconds) {
    Candidate c;
    c.members = members;
    c.pool = pool;
    c.handoff = handoffSeconds;
    candidates_.push_back(c);
}

int FluidTeamChooser::Next() {
    ++steps_;
    for (size_t i = 0; i < candidates_.size(); ++i)
        if (!candidates_[i].dropped && candidates_[i].samples < kTrialSteps) return static_cast<int>(i);
    const Candidate& now = candidates_[static_cast<size_t>(current_)];
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& c = candidates_[i];
        if (static_cast<int>(i) == current_ || c.dropped) continue;
        // Due, or the running choice has become slower than this one was: the machine changed.
        // A run of slow steps on a busy machine can lift even the median, so that early try waits
        // as long as a try after a win would.
        if (steps_ >= c.due || (now.time > c.time && steps_ - c.lastTry >= kProbeEvery)) return static_cast<int>(i);
    }
    return current_;
}

void FluidTeamChooser::Took(int candidate, double seconds) {
    if (candidate < 0 || candidate >= static_cast<int>(candidates_.size())) return;
    Candidate& c = candidates_[static_cast<size_t>(candidate)];
    const bool trial = c.samples < kTrialSteps;
    // A try replaces what was known of a candidate: the machine may have changed since.
    if (!trial && candidate != current_) c.recentCount = c.recentNext = 0;
    Record(c, seconds);
    ++c.samples;
    // A team far slower than one thread (a busy machine holds its members back) has shown enough
    // in one step: its other trial steps would only be more stutter.
    if (trial && candidate != 0 && seconds > kFarSlower * candidates_[0].time) c.samples = kTrialSteps;
    if (candidate == 0 && c.samples == 1) {
        // A team can at best take the spread passes' share of the one-thread step (the relaxation
        // hardly spreads); one whose hand-offs alone cost that much is never tried.
        for (size_t i = 1; i < candidates_.size(); ++i) {
            Candidate& t = candidates_[i];
            const double gain = 0.6 * seconds * (1.0 - 1.0 / t.members);
            if (kHandoffsPerStep * t.handoff >= gain) t.dropped = true;
        }
    }
    for (const Candidate& k : candidates_)
        if (!k.dropped && k.samples < kTrialSteps) return;
    if (trial) {
        // Every candidate measured: a larger team wins by a clear margin only.
        int best = 0;
        for (size_t i = 0; i < candidates_.size(); ++i)
            if (!candidates_[i].dropped && candidates_[i].time < 0.9 * candidates_[static_cast<size_t>(best)].time)
                best = static_cast<int>(i);
        current_ = best;
        for (Candidate& k : candidates_) k.due = steps_ + k.interval;
        return;
    }
    if (candidate == current_) return;
    // A try: it takes over by a clear margin, else it waits longer for the next.
    c.lastTry = steps_;
    Candidate& now = candidates_[static_cast<size_t>(current_)];
    if (c.time < 0.9 * now.time) {
        now.interval = kProbeEvery;
        now.due = steps_ + now.interval;
        c.interval = kProbeEvery;
        current_ = candidate;
    } else {
        c.interval = c.interval * 2 > kMaxProbeEvery ? kMaxProbeEvery : c.interval * 2;
        // A costly loss waits until what its tries lose is a small share of the running steps,
        // the share split between the teams that may still try.
        int trying = 0;
        for (const Candidate& k : candidates_)
            if (!k.dropped && &k != &now) ++trying;
        const double loss = c.time - now.time;
        if (loss > 0 && now.time > 0) {
            const double share = loss * trying / (kTryShare * now.time);
            const int wait = share >= kMaxCostlyProbeEvery ? kMaxCostlyProbeEvery : static_cast<int>(share) + 1;
            if (wait > c.interval) c.interval = wait;
        }
    }
    c.due = steps_ + c.interval;
    // A larger team on the same machine would lose at least as much: its next try waits as long,
    // so the tries of all the teams together stay the small share one team's would be.
    if (c.interval > kMaxProbeEvery)
        for (Candidate& k : candidates_)
            if (k.members > c.members && &k != &now && k.due < c.due) k.due = c.due;
}
