// Opening the latte-art screen in the shipped endless scene: the fluid's worker teams are started
// and timed while the scene loads, and every surface the player makes (a visit, the next visit,
// start again) chooses among those very teams instead of timing them again as it opens.
#include <functional>
#include <thread>

#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

namespace nc::test {
namespace {

using I = QL_Static::Ingredients;

struct LatteArtOpening : EndlessScene {
    void OpenLatteArt() {
        ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
        world.world.Step(2);
    }
    void Press(engine::ui::Button* b, State until) {
        Click(b);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == until; }, 600));
        world.world.Step(2);
    }
};

TEST_F(LatteArtOpening, TheTeamsAreTimedAsTheSceneLoadsAndEverySurfaceChoosesAmongThem) {
    // Loaded, nothing opened yet: the teams are there, started and timed.
    const std::shared_ptr<FluidSimShared> shared = s.latteArt->fluidSimPrefab.shared;
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->teamsMeasured);
    EXPECT_EQ(s.latteArt->LiveSim(), nullptr);
    if (std::thread::hardware_concurrency() > 1) {
        ASSERT_FALSE(shared->teams.empty());
    }
    for (const FluidTeamOffer& t : shared->teams) {
        ASSERT_NE(t.pool, nullptr);
        EXPECT_EQ(t.pool->threads(), t.members);
        EXPECT_GT(t.handoff, 0.0);
    }

    LatteArtUIManager& ui = *s.latteArt->latteArtUIManager;
    Start(Mode::FREEBREW);
    Brew({I::coffee, I::milk, I::milk});
    struct Visit {
        const char* what;
        std::function<void()> make;
    };
    const Visit visits[] = {
        {"first visit", [&] { OpenLatteArt(); }},
        {"start again", [&] { Press(ui.resetButton, State::LATTE_ART); }},
        {"next visit",
         [&] {
             Press(ui.backButton, State::VIEWING_GLASS);
             OpenLatteArt();
         }},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        v.make();
        const FluidSimScript* sim = s.latteArt->LiveSim();
        ASSERT_NE(sim, nullptr);
        ASSERT_TRUE(sim->IsSetUp());
        // One thread first, then the scene's teams with the figures timed at the load, unchanged.
        const auto& candidates = sim->cpu.teamChooser().candidates();
        ASSERT_EQ(candidates.size(), shared->teams.size() + 1);
        EXPECT_EQ(candidates[0].pool, nullptr);
        for (size_t i = 0; i < shared->teams.size(); ++i) {
            EXPECT_EQ(candidates[i + 1].members, shared->teams[i].members);
            EXPECT_EQ(candidates[i + 1].pool, shared->teams[i].pool);
            EXPECT_EQ(candidates[i + 1].handoff, shared->teams[i].handoff);
        }
    }
}

}  // namespace
}  // namespace nc::test
