// Opening the latte-art screen in the shipped endless scene: the fluid's worker teams are started
// and timed from the scene's load on, and every surface the player makes (a visit, start again,
// the next visit) chooses among those very teams instead of timing them again as it opens; a
// surface takes up the grids made in the load or left by the one before, and starts from the
// drink's colour all the same.
#include <functional>
#include <thread>
#include <vector>

#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

namespace nc::test {
namespace {

using I = QL_Static::Ingredients;

struct LatteArtOpening : EndlessScene {
    // Runs until the new surface has set itself up: no step has run yet and no tool has acted.
    FluidSimScript* UntilSetUp() {
        FluidSimScript* sim = nullptr;
        EXPECT_TRUE(world.world.RunUntil([&] { return (sim = s.latteArt->LiveSim()) && sim->IsSetUp(); }, 600));
        return sim;
    }
    void UntilLatteArt() {
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
        world.world.Step(2);
    }
    // The bytes of the grids a surface starts from.
    static std::vector<unsigned char> Grids(const FluidCpuSolver& cpu) {
        std::vector<unsigned char> out;
        auto add = [&](const auto& grid) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(grid.data());
            out.insert(out.end(), bytes, bytes + grid.size() * sizeof(grid[0]));
        };
        add(cpu.fluidRenderTextureSourceFreeTempSA);
        add(cpu.velocityRenderTextureSourceFreeTempSA);
        add(cpu.pressureRenderTextureSourceFreeTempSA);
        add(cpu.collisionStaticRenderTextureSourceFreeTempSA);
        add(cpu.collisionDynamicRenderTextureSourceFreeTempSA);
        add(cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA);
        return out;
    }
};

TEST_F(LatteArtOpening, EverySurfaceUsesTheTeamsTimedFromTheLoadAndStartsAfresh) {
    // Loaded, nothing opened yet: the teams are there, started and timed, and the grids made.
    const std::shared_ptr<FluidSimShared> shared = s.latteArt->fluidSimPrefab.shared;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(s.latteArt->LiveSim(), nullptr);
    EXPECT_TRUE(shared->TeamsStarted());
    const std::vector<FluidTeamOffer>& teams = shared->Teams();
    EXPECT_TRUE(shared->TeamsReady());
    if (std::thread::hardware_concurrency() > 1) {
        ASSERT_FALSE(teams.empty());
    }
    for (const FluidTeamOffer& t : teams) {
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
        bool spareGrids;  // start again makes its surface before the old one goes
    };
    const Visit visits[] = {
        {"first visit", [&] { ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton)); }, true},
        {"start again", [&] { Click(ui.resetButton); }, false},
        {"next visit",
         [&] {
             Click(ui.backButton);
             ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 600));
             ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
         },
         true},
    };
    std::vector<unsigned char> fresh;
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        ASSERT_EQ(shared->hasSpareCpu, v.spareGrids);
        const void* spare = shared->spareCpu.fluidRenderTextureSourceFreeTempSA.data();
        v.make();
        FluidSimScript* sim = UntilSetUp();
        ASSERT_NE(sim, nullptr);
        // One thread first, then the scene's teams with the figures timed from the load, unchanged.
        const auto& candidates = sim->cpu.teamChooser().candidates();
        ASSERT_EQ(candidates.size(), teams.size() + 1);
        EXPECT_EQ(candidates[0].pool, nullptr);
        for (size_t i = 0; i < teams.size(); ++i) {
            EXPECT_EQ(candidates[i + 1].members, teams[i].members);
            EXPECT_EQ(candidates[i + 1].pool, teams[i].pool);
            EXPECT_EQ(candidates[i + 1].handoff, teams[i].handoff);
        }
        // The grids made in the load, or left by the surface before, are taken up; the surface
        // starts from what the first one did, the pour before it gone.
        if (v.spareGrids) {
            EXPECT_EQ(static_cast<const void*>(sim->cpu.fluidRenderTextureSourceFreeTempSA.data()), spare);
            EXPECT_FALSE(shared->hasSpareCpu);
        }
        if (fresh.empty()) fresh = Grids(sim->cpu);
        EXPECT_TRUE(Grids(sim->cpu) == fresh);
        UntilLatteArt();
        Pour();
        sim->JoinStepFree();
        ASSERT_FALSE(Grids(sim->cpu) == fresh);  // the pour shows
    }
}

}  // namespace
}  // namespace nc::test
