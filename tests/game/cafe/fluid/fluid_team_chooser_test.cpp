#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/cafe/fluid/FluidTeamChooser.h"

namespace {

// Runs `steps` steps, each told the time `cost(members, step)` gives, and returns the members of
// the team chosen at the end and how many steps ran with more than one thread.
struct TeamOutcome {
    int chosen;
    int teamSteps;
};
TeamOutcome DriveChooser(FluidTeamChooser& c, int steps, const std::function<double(int, int)>& cost) {
    TeamOutcome r{1, 0};
    for (int s = 0; s < steps; ++s) {
        const int i = c.Next();
        const int members = c.candidates()[static_cast<size_t>(i)].members;
        if (members > 1) ++r.teamSteps;
        c.Took(i, cost(members, s));
    }
    r.chosen = c.chosenMembers();
    return r;
}

}  // namespace

TEST(FluidTeamChooser, KeepsTheFastestAndOneThreadWhereTeamsLose) {
    struct Case {
        const char* what;
        double oneThread;              // seconds a step on one thread
        double handoff;                // seconds a fork-join
        double speedup2, speedup4;     // how much faster the teams are
        int expected;
    };
    const Case cases[] = {
        {"large grid, teams pay", 0.020, 5e-6, 1.7, 2.6, 4},
        {"two is best", 0.020, 5e-6, 1.7, 1.5, 2},
        {"small grid, teams slower", 0.0001, 5e-6, 0.8, 0.6, 1},
        {"a gain inside the noise keeps one thread", 0.010, 5e-6, 1.05, 1.05, 1},
    };
    for (const Case& k : cases) {
        FluidTeamChooser c;
        c.Add(2, nullptr, k.handoff);
        c.Add(4, nullptr, k.handoff);
        const TeamOutcome r = DriveChooser(c, 200, [&](int m, int) {
            return m == 1 ? k.oneThread : k.oneThread / (m == 2 ? k.speedup2 : k.speedup4);
        });
        EXPECT_EQ(r.chosen, k.expected) << k.what;
    }
}

// A team whose fork-joins alone cost more than it could save is never run.
TEST(FluidTeamChooser, DropsTeamsWhoseHandOffCostsTheGain) {
    FluidTeamChooser c;
    c.Add(8, nullptr, 50e-6);  // five fork-joins: 250 us against a 100 us step
    const TeamOutcome r = DriveChooser(c, 100, [](int m, int) { return m == 1 ? 100e-6 : 10e-6; });
    EXPECT_EQ(r.chosen, 1);
    EXPECT_EQ(r.teamSteps, 0);
    EXPECT_TRUE(c.candidates()[1].dropped);
}

// The machine gets busy after the team was chosen: within a few tries the step is back on one
// thread, and it returns to the team once the load is gone.
TEST(FluidTeamChooser, FollowsTheLoad) {
    FluidTeamChooser c;
    c.Add(4, nullptr, 5e-6);
    auto busyFrom = [](int from, int until) {
        return [from, until](int m, int s) {
            const bool busy = s >= from && s < until;
            return m == 1 ? 0.010 : (busy ? 0.040 : 0.004);
        };
    };
    EXPECT_EQ(DriveChooser(c, 50, busyFrom(1000, 1000)).chosen, 4);
    EXPECT_EQ(DriveChooser(c, 400, busyFrom(0, 400)).chosen, 1);
    EXPECT_EQ(DriveChooser(c, 800, busyFrom(1000, 1000)).chosen, 4);
}

// On a machine so busy that a team's step takes fifty times the one-thread step, each team is
// tried once at set-up and then only rarely, and one team's costly loss holds back the larger
// ones too: the tries of all of them stay a small share of the work.
TEST(FluidTeamChooser, TriesFarSlowerTeamsRarely) {
    struct Case {
        std::vector<int> teams;
        int maxTeamSteps;
    };
    // One team: a set-up step and a few tries, under 8 % of 3000 steps' work (the old rule spent
    // 23 %). Three teams: their set-up steps and the smallest team's tries only (each team trying
    // on its own took nine steps).
    const Case cases[] = {{{4}, 4}, {{2, 4, 8}, 5}};
    for (const Case& k : cases) {
        FluidTeamChooser c;
        for (int members : k.teams) c.Add(members, nullptr, 5e-6);
        const TeamOutcome r = DriveChooser(c, 3000, [](int m, int) { return m == 1 ? 0.005 : 0.250; });
        EXPECT_EQ(r.chosen, 1) << k.teams.size() << " teams";
        EXPECT_LE(r.teamSteps, k.maxTeamSteps) << k.teams.size() << " teams";
    }
}

// A busy machine, for a long run: every team loses by far, and the one thread itself now and then
// waits a whole slice for its core. What the tries of every team together cost over running on
// one thread throughout stays near the chooser's share, however many teams there are; the slow
// one-thread steps do not set off tries of their own.
TEST(FluidTeamChooser, TheTriesOfEveryTeamTogetherCostASmallShare) {
    struct Case {
        std::vector<int> teams;
        double teamTimes;  // a team's step against the one-thread step
        double spike;      // every 97th one-thread step takes this many times as long
    };
    const Case cases[] = {
        {{4}, 50, 1},
        {{2, 4, 8, 15}, 50, 1},
        {{2, 4, 8, 15}, 200, 1},
        {{2, 4, 8, 15}, 3, 30},
        {{2, 4, 8, 15}, 10, 100},
    };
    for (const Case& k : cases) {
        FluidTeamChooser c;
        for (int members : k.teams) c.Add(members, nullptr, 5e-6);
        auto oneThread = [&](int s) { return s % 97 == 0 ? 0.001 * k.spike : 0.001; };
        double extra = 0, base = 0;
        // After the set-up trials, which every run pays once.
        const int setUp = 100, steps = 200000;
        for (int s = 0; s < steps; ++s) {
            const int i = c.Next();
            const int members = c.candidates()[static_cast<size_t>(i)].members;
            const double took = members == 1 ? oneThread(s) : 0.001 * k.teamTimes;
            c.Took(i, took);
            if (s < setUp) continue;
            base += oneThread(s);
            extra += took - oneThread(s);
        }
        EXPECT_EQ(c.chosenMembers(), 1);
        EXPECT_LE(extra / base, 1.25 * FluidTeamChooser::kTryShare)
            << k.teams.size() << " teams at " << k.teamTimes << "x, spikes " << k.spike << "x";
    }
}
