/*
 * Tests the CPU path of the fluid simulation by reading and writing its grids directly. A test
 * builds a world and a simulation, adds actors, and either lets the clock run the timers or calls
 * an update method by hand. The grids are row-major, so cell (x, y) is at y * n + x, and in the
 * collision grids 0 means solid and 1 open. World positions are mirrored on the grid: on a surface
 * 10 wide, u = 0.5 - x / 10, and z maps to v in the same way. The last test compares a step run
 * beside the frame with one run inside the timer, bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/game/cafe/fluid/FluidTestSupport.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace fluid_sim_script_test {
using engine::Color;
using engine::LogLevel;
using engine::gpu::Color32;
using namespace fluid_test;

// The starting alpha is 0 on purpose: it is still 0 after set-up and becomes 255 with the first
// step, while the red of 0.2 * 255 = 51 comes through unchanged.
TEST(FluidSimScript, CpuSetUpRingTimersAndAlpha) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) { s.startingColor = Color(0.2f, 0.4f, 0.6f, 0.0f); });
    ASSERT_TRUE(sim->IsSetUp());
    const int n = sim->resolutionHidden;
    EXPECT_EQ(n, 64);
    EXPECT_FLOAT_EQ(sim->fluidrdx, 1.0f / 64);
    EXPECT_FLOAT_EQ(sim->myBoundsSize.x, 10.0f);
    // The border ring is solid, the inside open.
    for (int i = 0; i < n; ++i) {
        // The first row is checked in the static grid and the last row in the dynamic one, so both
        // grids are seen to get the ring.
        EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[i], 0.0f);
        EXPECT_EQ(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[(n - 1) * n + i], 0.0f);
    }
    // n + 1 is cell (1, 1), the first one inside the ring.
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[n + 1], 1.0f);
    EXPECT_EQ(ColorAt(*sim, 10, 10).a, 0);
    EXPECT_TRUE(sim->IsInvoking("UpdateFluidFree"));
    EXPECT_TRUE(sim->IsInvoking("UpdateStaticCollisionFree"));
    EXPECT_FALSE(sim->IsInvoking("UpdateColorActorsFree"));  // synced with the step
    EXPECT_FALSE(sim->IsInvoking("UpdateFluid"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "falling back to the CPU method") == false);

    world.RunFor(0.2);  // the first step at 0.13 s
    EXPECT_EQ(ColorAt(*sim, 10, 10).a, 255);
    EXPECT_EQ(ColorAt(*sim, 10, 10).r, 51);
    // The display texture got the grid.
    auto* mat = sim->GetComponent<engine::gpu::MeshRenderer>()->material.get();
    EXPECT_EQ(mat->GetTexture("_MainTex"), sim->fluidRenderTextureSourceFree.get());
    EXPECT_EQ(sim->fluidRenderTextureSourceFree->UploadedPixels()[10 * n + 10].a, 255);
}

TEST(FluidSimScript, BoundaryOffStartsEveryCellOpenAndRingFadesFaster) {
    nc::test::World world;
    FluidSimScript* open = MakeSim([](FluidSimScript& s) { s.useBoundaryCollision = false; });
    for (float c : open->cpu.collisionDynamicRenderTextureSourceFreeTempSA) ASSERT_EQ(c, 1.0f);

    FluidSimScript* ringed = MakeSim([](FluidSimScript& s) {
        s.startingColor = Color(1, 1, 1, 1);
        s.colorDissipateTo = Color(0, 0, 0, 0);
        s.useColorDissipation = false;
    });
    world.RunFor(1.0);
    EXPECT_LT(ColorAt(*ringed, 0, 20).r, 250);  // solid: 1 % a step toward black
    EXPECT_EQ(ColorAt(*ringed, 20, 20).r, 255);
}

// A rate of 0 means no step timer at all. Colour actors normally ride on the step, so they need
// sync switched off to get a timer of their own.
TEST(FluidSimScript, ZeroStepRateNeverStepsButActorTimersRun) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) {
        s.fluidUpdateFPS = 0;
        s.updateColorWithFluid = false;
    });
    EXPECT_FALSE(sim->IsInvoking("UpdateFluidFree"));
    EXPECT_TRUE(sim->IsInvoking("UpdateColorActorsFree"));
    world.RunFor(1.0);
    EXPECT_EQ(ColorAt(*sim, 5, 5).a, 255);  // starting colour, never stepped (black, alpha 1)
    // An empty upload is the proof that no step ran, as the dye grid alone would look the same
    // after a step on black.
    EXPECT_EQ(sim->fluidRenderTextureSourceFree->UploadedPixels().size(), 0u);  // display never updated
}

// Marks are planted in grids that the clear must keep and in one that it must reset, so that both
// sides show.
TEST(FluidSimScript, ClearAllDynamicBuffersKeepsStaticCollisionAndObstacleVelocity) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[100] = 0.25f;
    sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[100] = {1, 2};
    sim->cpu.pressureRenderTextureSourceFreeTempSA[7] = 3;
    sim->ClearAllDynamicBuffers();
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[100], 0.25f);
    EXPECT_EQ(sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[100].y, 2.0f);
    // Cell 0 belongs to the border ring and was solid after set-up. The clear opens the whole
    // dynamic grid, ring included, while the static grid keeps its contents.
    EXPECT_EQ(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[0], 1.0f);
    EXPECT_EQ(sim->cpu.pressureRenderTextureSourceFreeTempSA[7], 0.0f);
    EXPECT_EQ(ColorAt(*sim, 3, 3), (Color32{0, 0, 0, 0}));

    sim->ClearColorBuffer(Color(1, 0, 0, 0.5f));
    // Colours are rounded on this path: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(ColorAt(*sim, 3, 3), (Color32{255, 0, 0, 128}));
    // A null texture has to end in a logged error, not in a read through the pointer.
    sim->ClearVelocityBufferToTexture(nullptr);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "ClearVelocityBufferToTexture() was called without"));
}

// Each bad setting costs one error and is then passed over: without a starting texture the
// velocity stays zero. The exact count also catches a problem that is logged twice.
TEST(FluidSimScript, SetUpProblemsAreLoggedAndTheSimulationStillRuns) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim(
        [](FluidSimScript& s) {
            s.useStartVelocityTexture = true;
            s.materialTextureSlot = "_NoSuchSlot";
        },
        true);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "A Starting Velocity Texture was not supplied"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "The Material Texture Slot entered in FluidSim could not be found"));
    EXPECT_EQ(sim->cpu.velocityRenderTextureSourceFreeTempSA[50].x, 0.0f);

    // No material of its own: the shared display material from the resources.
    world.log.Clear();
    // The second argument says whether the host gets a material of its own.
    FluidSimScript* plain = MakeSim({}, false);
    ASSERT_TRUE(plain->materialTarget);
    EXPECT_EQ(plain->materialTarget->name, "FluidSimSimpleMat");
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);

    // Resolution option out of range keeps 64; 128 by the table.
    FluidSimScript* big = MakeSim([](FluidSimScript& s) { s.uniqueColorResOptions = FluidSimScript::uniqueResOptionsData::_128x128; });
    EXPECT_EQ(big->resolutionHidden, 128);
    // The cast makes a value outside the enum, as a damaged saved setting could hold; the
    // resolution then stays at its default.
    FluidSimScript* odd = MakeSim([](FluidSimScript& s) { s.uniqueColorResOptions = static_cast<FluidSimScript::uniqueResOptionsData>(9); });
    EXPECT_EQ(odd->resolutionHidden, 64);
}

// Relies on the emulated device being off, the state that the GPU fixture restores in its
// TearDown. The simulation clears useGpuMethod itself, so the flag tells which path is really in
// use.
TEST(FluidSimScript, GpuTestFailsWithoutTheEmulatedDevice) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) { s.useGpuMethod = true; });
    EXPECT_FALSE(sim->useGpuMethod);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "falling back to the CPU method"));
    EXPECT_TRUE(sim->IsInvoking("UpdateFluidFree"));
}

// A pour held still over the cup keeps its colour: rounding the faded dye, not truncating it.
TEST(FluidSimScript, StillPourKeepsItsColourForTenSeconds) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) { s.startingColor = Color(0.35f, 0.2f, 0.1f, 1); });
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) {
        r.addColor = true;
        r.colorValue = Color(0.95f, 0.9f, 0.85f, 1);
        r.colorSize = 1.0f;
    });
    world.RunFor(2.0);
    const Color32 poured = ColorAt(*sim, 32, 32);
    EXPECT_EQ(poured.r, 242);
    // The actor goes away; the milk stays put for ten more seconds.
    Connector()->RemoveInfluenceActor(0);
    // One second for the grid to settle after the last stamp, before the reference colour is
    // taken.
    world.RunFor(1.0);
    const Color32 before = ColorAt(*sim, 32, 32);
    world.RunFor(10.0);
    const Color32 after = ColorAt(*sim, 32, 32);
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.g, before.g);
    EXPECT_EQ(after.b, before.b);
    EXPECT_GT(after.r, 230);
}

// A stamp lands where the actor stands: at the host's centre it is centred on the grid, and
// moving the actor along +x moves it toward lower u (the grid is mirrored).
TEST(FluidSimScript, ColourStampIsCentredOnTheHost) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    FluidSimInfluenceActor* actor = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) {
        r.addColor = true;
        r.colorSize = 0.5f;  // 0.05 of the grid: about three cells
    });
    world.RunFor(0.5);
    EXPECT_EQ(ColorAt(*sim, 32, 32).r, 255);
    EXPECT_EQ(ColorAt(*sim, 30, 32).r, 255);
    EXPECT_EQ(ColorAt(*sim, 34, 32).r, 255);
    EXPECT_EQ(ColorAt(*sim, 32, 30).r, 255);
    EXPECT_EQ(ColorAt(*sim, 32, 34).r, 255);
    EXPECT_EQ(ColorAt(*sim, 40, 32).r, 0);
    EXPECT_EQ(ColorAt(*sim, 32, 24).r, 0);

    actor->gameObject()->transform().localPosition = {2.5f, 0, 0};  // u = 0.25
    // A colour pass has to run again before the new place shows; at u = 0.25 the stamp is centred
    // on column 0.25 * 64 = 16.
    world.RunFor(0.5);
    EXPECT_EQ(ColorAt(*sim, 16, 32).r, 255);
}

// An actor at x = 40 has u = 0.5 - 4 = -3.5, far off the grid. NaN needs care of its own, because
// every ordered comparison with it is false and a plain range test would let it through to the
// cell index.
TEST(FluidSimScript, ActorsAreCulledOutsideTheSurfaceAndNaNIsSkipped) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    MakeActor({40, 0, 0}, [](fluidInfluenceClass& r) { r.addColor = true; });
    MakeActor({std::nanf(""), 0, 0}, [](fluidInfluenceClass& r) { r.addColor = true; });
    world.RunFor(1.0);
    int coloured = 0;
    // The grid starts black and the default stamp colour has full red, so one red cell is enough
    // to reveal a stamp.
    for (const auto& c : sim->cpu.fluidRenderTextureSourceFreeTempSA) coloured += c.r > 0;
    EXPECT_EQ(coloured, 0);
}

TEST(FluidSimScript, ZeroBoundsSkipActorsWithAWarning) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    // Zeroed after set-up, so it is the actor passes that meet the empty size. They have to skip
    // the actors, since positions are divided by it.
    sim->gameObject()->GetComponent<engine::gpu::MeshRenderer>()->mesh->boundsSize = {0, 0, 0};
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.addColor = true; });
    world.RunFor(1.0);
    // One warning for a whole second of passes: it is given once, not at each pass.
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "zero bounds"));
    EXPECT_EQ(ColorAt(*sim, 32, 32).r, 0);
}

// A static obstacle shows in both collision grids, a moving one only in the dynamic grid. The
// mover at x = -2.5, z = 2.5 has u = 0.75 and v = 0.25, which is column 48 of row 16.
TEST(FluidSimScript, StaticAndMovingCollision) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.staticCollision = true; });
    FluidSimInfluenceActor* mover = MakeActor({-2.5f, 0, 2.5f}, [](fluidInfluenceClass& r) { r.dynamicCollision = true; });
    world.RunFor(0.6);  // static pass at 0.5 s
    const int n = 64;
    EXPECT_LT(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[32 * n + 32], 0.01f);
    EXPECT_LT(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[32 * n + 32], 0.01f);
    // u = 0.75, v = 0.25 for the mover
    EXPECT_LT(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[16 * n + 48], 0.01f);
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[16 * n + 48], 1.0f);

    // Moving: the obstacle velocity follows the motion on the grid (+x world is -u).
    world.Step(1);
    mover->gameObject()->transform().localPosition = {-2.0f, 0, 2.5f};
    world.RunFor(0.05);
    // The mover is now at u = 0.5 + 0.2 = 0.7, or 44.8 cells; column 43 lies under its stamp on
    // the side it moves toward.
    const auto ov = sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[16 * n + 43];
    EXPECT_LT(ov.x, 0.0f);
    // Idle for 0.5 s or more: the next stamp gives zero obstacle velocity.
    sim->SetSyncCollisionWithFluid(false);
    sim->SetCollisionUpdateFPS(0);
    world.RunFor(0.7);
    // The position does change here, yet the velocity must be zero: a move measured over too long
    // a gap is not taken as motion. At u = 0.65 the mover covers column 40.
    mover->gameObject()->transform().localPosition = {-1.5f, 0, 2.5f};
    sim->UpdateDynamicCollisionFree();
    EXPECT_EQ(sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[16 * n + 40].x, 0.0f);
}

// The impulse pass gets its own timer and the fluid step is stopped, so nothing carries or fades
// the velocity, and the grid holds just what the pushes have put there.
TEST(FluidSimScript, VelocityActorPushesAlongItsBackwardAxis) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) { s.pressureIteration = 0; });
    FluidSimInfluenceActor* a = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.addVelocity = true; });
    a->gameObject()->transform().localEulerAngles = {0, 90, 0};  // backward axis: world -x
    sim->SetSyncImpulseWithFluid(false);
    sim->SetFluidUpdateFPS(0);
    world.RunFor(0.6);
    EXPECT_LT(sim->cpu.velocityRenderTextureSourceFreeTempSA[32 * 64 + 32].x, -1.0f);
    EXPECT_NEAR(sim->cpu.velocityRenderTextureSourceFreeTempSA[32 * 64 + 32].y, 0.0f, 1e-4f);
}

// The dye fills columns 3 to 30 and the cells behind the wall start black, so any red from column
// 34 on must have crossed it.
TEST(FluidSimScript, DyeDoesNotCrossASolidWall) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim([](FluidSimScript& s) { s.startingColor = Color(0, 0, 0, 1); });
    const int n = 64;
    // A wall three cells thick down the middle, dye on the left pushed right.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y * n + x);
            if (x >= 31 && x <= 33) {
                // The wall goes into both grids, as set-up does with the ring.
                sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[i] = 0.0f;
                sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[i] = 0.0f;
            }
            if (x > 2 && x < 31 && y > 2 && y < n - 3) sim->cpu.fluidRenderTextureSourceFreeTempSA[i] = {255, 255, 255, 255};
        }
    // The push is repeated before every step to keep the flow pressed against the wall. The step
    // is called directly, so the world clock stands still and no timer adds steps.
    for (int step = 0; step < 250; ++step) {
        for (int y = 1; y < n - 1; ++y)
            for (int x = 1; x < 31; ++x)
                sim->cpu.velocityRenderTextureSourceFreeTempSA[static_cast<size_t>(y * n + x)].x += 0.5f;
        sim->UpdateFluidFree();
    }
    int leaked = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 34; x < n; ++x) leaked += ColorAt(*sim, x, y).r > 0;
    EXPECT_EQ(leaked, 0);
}

// The host is built by hand, because it needs a terrain in place of the usual mesh. The method is
// chosen before FlushCreation(), so that set-up already sees it.
TEST(FluidSimScript, TerrainHostIsReportedAndItsActorsSkipped) {
    nc::test::World world;
    engine::GameObject* host = engine::GameObject::Create("Terrain");
    host->AddComponent<engine::gpu::MeshRenderer>();
    host->AddComponent<engine::gpu::Terrain>();
    auto* sim = host->AddComponent<FluidSimScript>();
    sim->useGpuMethod = false;
    engine::Engine::FlushCreation();
    EXPECT_TRUE(sim->isTerrain);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "does not support terrain surfaces"));
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.addColor = true; });
    world.RunFor(1.0);  // passes never divide by the unmeasured bounds
    EXPECT_EQ(ColorAt(*sim, 32, 32).r, 0);
}

// The static pass runs at 0.5 s and does not repeat, so an obstacle added at 0.6 s stays out of
// the static grid, however long the clock runs. RecreateStaticCollisionBuffer() stamps the
// obstacles at once; its argument says whether the border ring is drawn too.
TEST(FluidSimScript, LateStaticActorsNeedARebuildOfTheStaticGrid) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    world.RunFor(0.6);
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.staticCollision = true; });
    world.RunFor(0.5);
    const size_t centre = 32 * 64 + 32;
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[centre], 1.0f);
    sim->RecreateStaticCollisionBuffer(true);
    EXPECT_LT(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[centre], 0.01f);
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[0], 0.0f);
    sim->RecreateStaticCollisionBuffer(false);
    EXPECT_EQ(sim->cpu.collisionStaticRenderTextureSourceFreeTempSA[0], 1.0f);
}

// outputTextureNum selects the grid that the material shows: 2 the velocity, 0 the collision. Ring
// and pressure solve are off in the first simulation, so its starting velocity reaches the display
// almost unchanged: 0.5 * 255 = 127.5, with a tolerance of 2 levels.
TEST(FluidSimScript, VelocityAndCollisionDisplays) {
    nc::test::World world;
    FluidSimScript* vel = MakeSim([](FluidSimScript& s) {
        s.outputTextureNum = 2;
        s.startingVelocity = {0.5f, 2.0f};
        s.useBoundaryCollision = false;
        s.pressureIteration = 0;
    });
    FluidSimScript* coll = MakeSim([](FluidSimScript& s) { s.outputTextureNum = 0; });
    auto* velMat = vel->GetComponent<engine::gpu::MeshRenderer>()->material.get();
    EXPECT_EQ(velMat->GetTexture("_MainTex"), vel->velocityRenderTextureSourceFree.get());
    world.RunFor(0.2);
    const auto& v = vel->velocityRenderTextureSourceFree->UploadedPixels()[10 * 64 + 10];
    EXPECT_NEAR(v.r, 127, 2);
    EXPECT_EQ(v.g, 255);  // clamped by the 8-bit texture
    const auto& c = coll->collisionDynamicRenderTextureSourceFree->UploadedPixels();
    // Collision is shown in the blue channel: cell 0 is on the solid ring, and 65 = 64 + 1 is cell
    // (1, 1), the first open one.
    EXPECT_EQ(c[0].b, 0);
    EXPECT_EQ(c[65].b, 255);
}

// An object with the connector's name is found but carries no connector, so set-up can neither use
// it nor make a new one. It reports this and goes on without actors.
TEST(FluidSimScript, ConnectorObjectWithoutAConnectorIsReported) {
    nc::test::World world;
    engine::GameObject::Create(std::string(FluidSimConnector::kObjectName));
    FluidSimScript* sim = MakeSim();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "FluidSimScript failed to find or create a FluidConnector script."));
    world.RunFor(0.6);  // runs on without actors
    EXPECT_EQ(ColorAt(*sim, 5, 5).a, 255);
}

namespace {
// Looks at the simulation after the timers, while a step may run beside the frame. In the
// first frame past the first second that started a step, it clears the dye.
struct StepProbe : engine::Behaviour {
    FluidSimScript* sim = nullptr;
    int seenRunning = 0;
    int lastDelay = -1;
    bool cleared = false;
    bool runningAtClear = false;
    void LateUpdate() override {
        if (sim->IsStepRunning()) ++seenRunning;
        const bool stepped = sim->frameDelay != lastDelay;
        // Stored before the early return, so the next frame compares with this one even while the
        // probe is still waiting.
        lastDelay = sim->frameDelay;
        if (cleared || !stepped || engine::Time::time() < 1.0) return;
        cleared = true;
        // Has to be read before the clear, which waits for the step and would leave the flag
        // false.
        runningAtClear = sim->IsStepRunning();
        // The clear waits for a running step: the step's writes never land after it.
        sim->ClearColorBuffer(Color(0, 0, 0, 0));
        EXPECT_FALSE(sim->IsStepRunning());
        EXPECT_EQ(ColorAt(*sim, 64, 64).a, 0);
    }
};
}  // namespace

// The step beside the frame gives the bits of the step run inside the timer, with a pour, a
// push and a moving obstacle, and a clear landing while a step runs.
TEST(FluidSimScript, StepBesideTheFrameGivesTheInlineBits) {
    const bool threaded = engine::JobPool::DefaultThreads() > 1;
    std::vector<Color32> dye[2];
    std::vector<engine::gpu::Vector2> velocity[2];
    std::vector<float> collision[2];
    for (int mode = 0; mode < 2; ++mode) {
        nc::test::World world;
        FluidSimScript* sim = MakeSim([mode](FluidSimScript& s) {
            s.uniqueColorResOptions = FluidSimScript::uniqueResOptionsData::_128x128;
            s.runStepBesideFrame = mode == 1;
        });
        MakeActor({0.5f, 0, 0}, [](fluidInfluenceClass& r) {
            r.addColor = true;
            r.colorValue = Color(0.9f, 0.8f, 0.7f, 1);
        });
        FluidSimInfluenceActor* etch = MakeActor({-3, 0, 1}, [](fluidInfluenceClass& r) {
            r.dynamicCollision = true;
            r.addVelocity = true;
            r.collisionSize = 0.3f;
        });
        etch->gameObject()->transform().localEulerAngles = {0, 90, 0};
        auto* probe = engine::GameObject::Create("Probe")->AddComponent<StepProbe>();
        probe->sim = sim;
        for (int frame = 0; frame < 120; ++frame) {
            // Moves a fixed distance per frame, from x = -3 to -3 + 119 * 0.05 = 2.95, so both
            // modes see the same path whatever the real time taken.
            etch->gameObject()->transform().localPosition = {-3.0f + frame * 0.05f, 0, 1};
            world.Step();
            EXPECT_FALSE(sim->IsStepRunning());  // joined before the frame ends
        }
        EXPECT_TRUE(probe->cleared);
        EXPECT_EQ(probe->runningAtClear, mode == 1 && threaded);
        EXPECT_EQ(probe->seenRunning > 0, mode == 1 && threaded);
        // The grids are copied out, because the world and its simulation end with this round of
        // the loop.
        dye[mode] = sim->cpu.fluidRenderTextureSourceFreeTempSA;
        velocity[mode] = sim->cpu.velocityRenderTextureSourceFreeTempSA;
        collision[mode] = sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA;
        const auto& shown = sim->fluidRenderTextureSourceFree->UploadedPixels();
        // The display has to hold the grid as it stands after the last frame, not a state from the
        // middle of a step.
        EXPECT_EQ(0, std::memcmp(shown.data(), dye[mode].data(), dye[mode].size() * sizeof(Color32)));
    }
    EXPECT_EQ(0, std::memcmp(dye[0].data(), dye[1].data(), dye[0].size() * sizeof(Color32)));
    // Compares the bytes, which is stricter than float equality: 0 and -0 would count as
    // different.
    EXPECT_EQ(0, std::memcmp(velocity[0].data(), velocity[1].data(), velocity[0].size() * sizeof(velocity[0][0])));
    EXPECT_EQ(collision[0], collision[1]);
}

}  // namespace fluid_sim_script_test
