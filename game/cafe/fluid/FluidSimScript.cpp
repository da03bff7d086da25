/*
 * Simulates fluid on a surface and shows one of its grids as a texture on a material. OnEnable
 * performs the set-up once, choosing the GPU or the CPU path, and StartTimers schedules the passes
 * that follow. A CPU step has two halves: the Plan methods read actors and transforms on the
 * calling thread, then RunStepFree runs the solver and the Apply methods on the grids, possibly on
 * a background lane. The fill and pass methods therefore call JoinStepFree before they touch the
 * grids. FluidSimShared carries worker-team timings and one spare set of grids between surfaces.
 */
#include "game/cafe/fluid/FluidSimScript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gpu/TransformMath.h"
#include "game/cafe/fluid/FluidSimConnector.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::gpu::Color32;

namespace {
constexpr int kResolutionTable[6] = {32, 64, 128, 256, 512, 1024};
}

// ------------------------------------------------------------------ creation and set-up

FluidSimShared::~FluidSimShared() {
    // Destroying a std::thread that is still joinable terminates the program, and the thread
    // writes to teams_, so it has to finish before the members go.
    if (measuring_.joinable()) measuring_.join();
}

// Later calls return at once, so the timing runs a single time per shared object.
void FluidSimShared::StartMeasuringTeams() {
    if (started_) return;
    started_ = true;
    if (engine::JobPool::DefaultThreads() <= 1) {
        // With one worker thread there is nothing to compare: teams_ stays empty and counts as
        // ready.
        ready_.store(true, std::memory_order_release);
        return;
    }
    try {
        measuring_ = std::thread([this] {
            // teams_ is filled before the release store, so a reader that sees ready_ through an
            // acquire load also sees the finished list. Swapping these two lines would expose a
            // half-written vector.
            teams_ = FluidCpuSolver::MeasureTeams();
            ready_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error& e) {
        // No thread to spare: measure here, a longer load rather than no teams.
        engine::Log::Warning(std::string("FluidSim could not start a thread to time its worker teams (") + e.what() +
                             "); timing them on the loading thread.");
        teams_ = FluidCpuSolver::MeasureTeams();
        ready_.store(true, std::memory_order_release);
    }
}

// Blocks until the measuring thread has ended. After the first join the thread is no longer
// joinable, so later calls return directly. Callers that must not wait check TeamsReady first, as
// SetUpCpu does.
const std::vector<FluidTeamOffer>& FluidSimShared::Teams() {
    if (measuring_.joinable()) measuring_.join();
    return teams_;
}

// Allocates a grid set of side n ahead of time, so that the next CPU surface can take it over in
// SetUpCpu.
void FluidSimShared::PrepareGrids(int n) {
    spareCpu.Allocate(n);
    spareCpu.ChooseTeam(std::vector<FluidTeamOffer>{});  // sizes the scratch a team's members use
    hasSpareCpu = true;
}

// Finds the connector and registers this surface with it. A failed check returns before
// registration. SetUpCpu later reads the connector to size its plans, and the passes get their
// actor lists through it.
void FluidSimScript::Awake() {
    FluidSimConnector* connector = FluidSimConnector::FindOrCreate(fluidConnectorObject);
    fluidConnectorScript = engine::Ref<FluidSimConnector>(connector);
    if (!fluidConnectorObject) {
        engine::Log::Error(
            "FluidSimScript failed to find or create a FluidConnector object.  Make sure the FluidConnector script "
            "exists and can by found by the FluidSimScript.");
        return;
    }
    if (!fluidConnectorScript) {
        engine::Log::Error(
            "FluidSimScript failed to find or create a FluidConnector script.  Make sure the FluidConnector script "
            "exists and can by found by the FluidSimScript.");
        return;
    }
    connector->RegisterFluidActor(this);
}

void FluidSimScript::OnEnable() {
    // Enabling again after a disable stops here, which keeps the grids and avoids starting a
    // second set of timers.
    if (setUp_) return;
    setUp_ = true;

    // 1. host caches
    myTransform = &transform();
    myTransformPosition = engine::gpu::WorldPosition(*myTransform);
    auto* renderer = GetComponent<engine::gpu::MeshRenderer>();
    myMesh = renderer ? renderer->mesh : nullptr;

    // 2. can this device make half-float targets at all?
    if (useGpuMethod) {
        // A 4 by 4 trial target is enough to learn whether creation works. This must come before
        // any buffers are built, because a failure switches the whole set-up to the CPU path.
        RenderTexture probe(4, 4, 0, engine::gpu::RenderTextureFormat::ARGBHalf, engine::gpu::ColorSpace::Linear);
        if (probe.Create()) {
            probe.Release();
        } else {
            useGpuMethod = false;
            engine::Log::Warning(
                "FluidSim failed to create render textures.  Render textures are required to simulate the fluid on "
                "the GPU.  FluidSim is falling back to the CPU method.");
        }
    }

    // 3. buffers of the path
    if (useGpuMethod) SetUpGpu();
    else SetUpCpu();

    // 4., 5.
    fluidrdx = 1.0f / static_cast<float>(resolutionHidden);
    // A collision resolution of zero gives 0 here instead of a division by zero.
    collisionrdx = collisionResolution > 0 ? 1.0f / static_cast<float>(collisionResolution) : 0.0f;
    // A switched-off dissipation becomes a rate of 0, so the solver needs no separate flag. The
    // configured rate stays in the old... field.
    colorDissipation = useColorDissipation ? oldColorDissipation : 0.0f;
    velocityDissipation = useVelocityDissipation ? oldVelocityDissipation : 0.0f;

    // 6. host check and display binding
    if (GetComponent<engine::gpu::Terrain>() != nullptr) {
        isTerrain = true;
        engine::Log::Error(
            "FluidSim does not support terrain surfaces.  Run FluidSim on a separate object with texture coordinates "
            "and apply its result texture to the terrain.");
    } else {
        isTerrain = false;
        BindDisplay();
        // MeasureBounds multiplies by this cached scale, so it has to be set first.
        myTransformLocalScale = myTransform->localScale;
        MeasureBounds();
    }

    // 7. GPU fills and material bindings
    if (useGpuMethod) {
        InitialGpuFills();
        BindGpuMaterials();
    }

    // 8. border ring
    if (useBoundaryCollision) {
        if (useGpuMethod) PassBuffer(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination,
                                     boundaryOpMat.get());
        else boundaryOpMatFree(true);
    } else if (!useGpuMethod) {
        boundaryOpMatFree(false);
    }

    // 9. CPU starting fills
    if (!useGpuMethod) {
        if (useStartColorTexture) initializeToTextureMatFree(startingColorTextureSource);
        else initializeToValueMatFree(startingColor);
        if (useStartVelocityTexture) {
            if (startingVelocityTextureSource) {
                initializeVelToTextureMatFree(startingVelocityTextureSource);
            } else {
                engine::Log::Error(
                    "A Starting Velocity Texture was not supplied for the Fluid Script to use.  Either turn off the Use "
                    "Start Velocity boolean, or supply a texture to be used.");
            }
        } else {
            initializeVelToValueMatFree();
        }
        if (startingCollisionTextureSource && useStartCollisionTexture) initializeCollisionToValueMatFree();
    }

    // 10., 11.
    updateCollisionWithFluidHidden = updateCollisionWithFluid;
    updateImpulseWithFluidHidden = updateImpulseWithFluid;
    updateColorWithFluidHidden = updateColorWithFluid;
    StartTimers();
}

// Builds the grids, display textures, worker team and plan buffers of the CPU path. The order
// matters at the start: the resolution is settled first, then spare grids are swapped in, then
// Allocate brings them to that size.
void FluidSimScript::SetUpCpu() {
    const int option = static_cast<int>(uniqueColorResOptions);
    // Option 2 gives a side of 128; an option outside 0 to 5 falls back to 64.
    resolutionHidden = (option >= 0 && option <= 5) ? kResolutionTable[option] : 64;
    outputTextureNumHidden = outputTextureNum;
    const int n = resolutionHidden;
    // The last surface's grids, when there are any: filled afresh below, the same as new ones.
    if (shared && shared->hasSpareCpu) {
        cpu.SwapStorage(shared->spareCpu);
        // Cleared so that another surface can't believe the spare set is still there to take.
        shared->hasSpareCpu = false;
    }
    cpu.Allocate(n);
    fluidRenderTextureSourceFree = std::make_shared<Texture2D>(n, n, false, true);
    velocityRenderTextureSourceFree = std::make_shared<Texture2D>(n, n, false, true);
    collisionDynamicRenderTextureSourceFree = std::make_shared<Texture2D>(n, n, false, true);
    fluidRenderTextureSourceFree->name = "fluidRenderTextureSourceFree";
    velocityRenderTextureSourceFree->name = "velocityRenderTextureSourceFree";
    collisionDynamicRenderTextureSourceFree->name = "collisionDynamicRenderTextureSourceFree";
    // The display code later overwrites just some channels of these colours, so the remaining ones
    // keep the zeros set here.
    if (tempColorArray.empty()) tempColorArray.assign(static_cast<size_t>(n) * n, Color(0, 0, 0, 0));
    // The worker team and the lane beside the frame; a single-core machine keeps one thread.
    // The team is chosen step by step from measured times (one thread where a team would be
    // slower: small grids, a busy machine). A surface made while the scene's teams are still
    // being timed (a moment after the load) runs on one thread rather than wait for them.
    const bool threaded = engine::JobPool::DefaultThreads() > 1;
    if (!threaded) cpu.SetJobPool(nullptr);
    else if (!shared || !shared->TeamsStarted()) cpu.ChooseTeam();
    else if (shared->TeamsReady()) cpu.ChooseTeam(shared->Teams());
    else cpu.SetJobPool(nullptr);
    // Without a lane, BeginStepFree runs the step on the calling thread.
    if (threaded && !lane_) lane_ = std::make_unique<engine::BackgroundLane>();
    const FluidSimConnector* connector = fluidConnectorScript.get();
    // Room for the connector's full actor array, or 128 without a connector, and at least 1.
    // Planning then needs no allocation until a plan outgrows that number.
    const size_t actors = static_cast<size_t>(std::max(connector ? connector->fluidActorArraySize : 128, 1));
    colorPlan_.reserve(actors);
    impulsePlan_.reserve(actors);
    collisionPlan_.reserve(actors);
    // Collects a step still running on the lane in the Render phase and uploads its result. A hook
    // id of 0 means none is installed, which prevents a second one.
    if (joinHook_ == 0) joinHook_ = engine::Engine::AddHook(engine::FramePhase::Render, [this] { JoinStepFree(); });
}

// The lane must be idle before the grids are swapped away, since a running step writes to them.
// The flag is cleared without an upload because the surface is going away. The hook captures this
// object, so it must be removed too.
void FluidSimScript::OnDestroy() {
    if (lane_) lane_->Join();
    stepRunning_ = false;
    // Nothing steps on the grids any more: the scene's next surface takes them up.
    if (shared && setUp_ && !useGpuMethod && !shared->hasSpareCpu) {
        shared->spareCpu.SwapStorage(cpu);
        shared->hasSpareCpu = true;
    }
    if (joinHook_ != 0) engine::Engine::RemoveHook(joinHook_);
    joinHook_ = 0;
}

FluidSimScript::~FluidSimScript() {
    // The lane's job holds a raw pointer to this object, so it must also have ended when
    // destruction happens without OnDestroy.
    if (lane_) lane_->Join();
}

// Settles the target material and points its texture slot at the chosen output. The assigned
// material comes first, then the loaded resource; with useMyMaterial set, the host renderer's own
// material replaces either one. It runs after the buffers are made because it binds them.
void FluidSimScript::BindDisplay() {
    if (!materialTarget) {
        materialTarget = engine::gpu::Resources::LoadMaterial("FluidSimSimpleMat");
        if (!materialTarget)
            engine::Log::Error(
                "FluidSim has no target material and the material FluidSimSimpleMat was not found.  Assign a target "
                "material or provide the FluidSimSimpleMat resource.");
    }
    if (useMyMaterial) {
        auto* renderer = GetComponent<engine::gpu::MeshRenderer>();
        // A host without a material of its own keeps the target found above.
        if (renderer && renderer->material) materialTarget = renderer->material;
    }
    if (!materialTarget) {
        engine::Log::Error(
            "Material Target is null on FluidSim.  Please make sure FluidSim has a material target set, or the "
            "material FluidSimSimpleMat is in the resources folder.");
        return;
    }
    // A missing slot is reported, but the method carries on to the binding below.
    if (!materialTarget->HasProperty(materialTextureSlot)) {
        engine::Log::Error(
            "The Material Texture Slot entered in FluidSim could not be found in the material FluidSim is currently "
            "trying to use.  Make sure the texture slot name is correct and the material being used has that slot "
            "name.");
    }
    // Output 0 is dynamic collision, 1 is dye and 2 is velocity. Any other number leaves this null
    // and the material untouched.
    std::shared_ptr<const engine::gpu::Texture> shown;
    if (useGpuMethod) {
        if (outputTextureNumHidden == 0) shown = collisionDynamicRenderTextureSource;
        else if (outputTextureNumHidden == 1) shown = fluidRenderTextureSource;
        else if (outputTextureNumHidden == 2) shown = velocityRenderTextureSource;
    } else {
        if (outputTextureNumHidden == 0) shown = collisionDynamicRenderTextureSourceFree;
        else if (outputTextureNumHidden == 1) shown = fluidRenderTextureSourceFree;
        else if (outputTextureNumHidden == 2) shown = velocityRenderTextureSourceFree;
    }
    if (shown) materialTarget->SetTexture(materialTextureSlot, shown);
}

// Mesh size times local scale, per axis: a 10 by 0 by 10 mesh at scale 2 measures 20, 0, 20 with
// magnitude 28.28. Without a mesh the size is zero, and PlaceActor then refuses to map actors.
void FluidSimScript::MeasureBounds() {
    Vector3 size = myMesh ? myMesh->boundsSize : Vector3(0, 0, 0);
    myBoundsSize = {size.x * myTransformLocalScale.x, size.y * myTransformLocalScale.y,
                    size.z * myTransformLocalScale.z};
    myBoundsMagnitude = myBoundsSize.Magnitude();
}

// Schedules the passes. The first delays are staggered, so collision, impulse and colour actors
// come before the first fluid step; static collision runs once, at half a second. An actor pass
// gets its own timer when its Hidden flag is off, and otherwise runs inside the step. Those flags
// are copies taken in OnEnable, so changing the public ones later can't make a pass run twice or
// not at all.
void FluidSimScript::StartTimers() {
    const bool gpu = useGpuMethod;
    if (gpu) Invoke("UpdateStaticCollision", 0.5f, [this] { UpdateStaticCollision(); });
    else Invoke("UpdateStaticCollisionFree", 0.5f, [this] { UpdateStaticCollisionFree(); });
    // A rate of zero or less means no timer, which also keeps the division below valid.
    if (!updateCollisionWithFluidHidden && collisionUpdateFPS > 0) {
        if (gpu) InvokeRepeating("UpdateDynamicCollision", 0.1f, 1.0f / collisionUpdateFPS, [this] { UpdateDynamicCollision(); });
        else InvokeRepeating("UpdateDynamicCollisionFree", 0.1f, 1.0f / collisionUpdateFPS, [this] { UpdateDynamicCollisionFree(); });
    }
    if (!updateImpulseWithFluidHidden && impulseUpdateFPS > 0) {
        if (gpu) InvokeRepeating("UpdateImpulseActors", 0.11f, 1.0f / impulseUpdateFPS, [this] { UpdateImpulseActors(); });
        else InvokeRepeating("UpdateImpulseActorsFree", 0.11f, 1.0f / impulseUpdateFPS, [this] { UpdateImpulseActorsFree(); });
    }
    if (!updateColorWithFluidHidden && colorUpdateFPS > 0) {
        if (gpu) InvokeRepeating("UpdateColorActors", 0.12f, 1.0f / colorUpdateFPS, [this] { UpdateColorActors(); });
        else InvokeRepeating("UpdateColorActorsFree", 0.12f, 1.0f / colorUpdateFPS, [this] { UpdateColorActorsFree(); });
    }
    if (fluidUpdateFPS > 0) {
        if (gpu) InvokeRepeating("UpdateFluid", 0.13f, 1.0f / fluidUpdateFPS, [this] { UpdateFluid(); });
        else InvokeRepeating("UpdateFluidFree", 0.13f, 1.0f / fluidUpdateFPS, [this] { BeginStepFree(true); });
    }
}

// ------------------------------------------------------------------ CPU step

FluidCpuParams FluidSimScript::CpuParams() const {
    // Returned by value: a step on the lane works from its own snapshot while the frame may change
    // the settings.
    FluidCpuParams p;
    p.timeStep = timeStep;
    p.simStrength = simStrength;
    p.colorDissipation = colorDissipation;
    p.velocityDissipation = velocityDissipation;
    p.colorDissipateTo = colorDissipateTo;
    p.pressureIteration = pressureIteration;
    return p;
}

// Refreshes one cached value per call in a cycle of three: position, then scale, then bounds. The
// bounds use the scale read one call earlier. A moved surface can thus be seen up to three steps
// late.
void FluidSimScript::RefreshCaches() {
    if (myTransform == nullptr) return;
    if (frameDelay == 0) {
        myTransformPosition = engine::gpu::WorldPosition(*myTransform);
    } else if (frameDelay == 1) {
        myTransformLocalScale = myTransform->localScale;
    } else if (!isTerrain) {
        MeasureBounds();
    }
    frameDelay = (frameDelay + 1) % 3;
}

void FluidSimScript::UpdateFluidFree() { BeginStepFree(false); }

// Starts one CPU step. With besideFrame set and a lane available it returns while the solver still
// runs, and the result appears at the next JoinStepFree. Otherwise the step and the upload are
// finished on return.
void FluidSimScript::BeginStepFree(bool besideFrame) {
    // The previous step may still be reading the plans and parameters that are rewritten below.
    JoinStepFree();
    if (!setUp_ || cpu.resolutionHidden <= 0) return;
    RefreshCaches();
    stepParams_ = CpuParams();
    // The actors are read now, in the order the passes run after the solver.
    colorPlanned_ = updateColorWithFluidHidden;
    impulsePlanned_ = updateImpulseWithFluidHidden;
    collisionPlanned_ = updateCollisionWithFluidHidden;
    // Planning reads transforms and the actor lists and may refresh those lists, so it stays on
    // the calling thread. The lane receives finished numbers.
    if (colorPlanned_) PlanColorActors();
    if (impulsePlanned_) PlanImpulseActors();
    if (collisionPlanned_) PlanDynamicCollision();
    if (besideFrame && runStepBesideFrame && lane_) {
        // Set before the lane starts, so every later JoinStepFree knows there is something to wait
        // for.
        stepRunning_ = true;
        lane_->Start([](void* self) { static_cast<FluidSimScript*>(self)->RunStepFree(); }, this);
        return;
    }
    RunStepFree();
    ShowDisplayFree();
}

// May run on the lane, so it must touch nothing but the grids, stepParams_ and the plans. The
// solver goes first, which means the stamps applied after it take effect in the next solver pass.
void FluidSimScript::RunStepFree() {
    cpu.StepSolver(stepParams_);
    if (colorPlanned_) ApplyColorActors();
    if (impulsePlanned_) ApplyImpulseActors();
    if (collisionPlanned_) ApplyDynamicCollision();
}

// Costs a single flag test when nothing is running, so callers can use it freely. Otherwise it
// waits for the lane and then uploads the finished grid from the calling thread.
void FluidSimScript::JoinStepFree() {
    if (!stepRunning_) return;
    lane_->Join();
    stepRunning_ = false;
    ShowDisplayFree();
}

// Runs a single solver pass outside a step, with the current settings instead of the snapshot in
// stepParams_.
void FluidSimScript::advectionColorMatFree() {
    JoinStepFree();
    cpu.advectionColorMatFree(CpuParams());
}
void FluidSimScript::advectionVelocityMatFree() {
    JoinStepFree();
    cpu.advectionVelocityMatFree(CpuParams());
}

void FluidSimScript::UpdateDisplayFree() {
    JoinStepFree();
    ShowDisplayFree();
}

// Copies the selected grid into its display texture. It doesn't wait for the lane itself, so the
// caller must make sure that no step is running.
void FluidSimScript::ShowDisplayFree() {
    const size_t cells = static_cast<size_t>(cpu.resolution2);
    // Nothing is shown before the grids exist, or when the colour buffer is too small for the
    // loops below.
    if (cells == 0 || tempColorArray.size() < cells) return;
    if (outputTextureNumHidden == 1) {
        fluidRenderTextureSourceFree->SetPixels32(cpu.fluidRenderTextureSourceFreeTempSA);
        fluidRenderTextureSourceFree->Apply();
    } else if (outputTextureNumHidden == 2) {
        for (size_t i = 0; i < cells; ++i) {
            // Velocities are stored unscaled and may be negative; blue and alpha keep their
            // previous contents.
            tempColorArray[i].r = cpu.velocityRenderTextureSourceFreeTempSA[i].x;
            tempColorArray[i].g = cpu.velocityRenderTextureSourceFreeTempSA[i].y;
        }
        velocityRenderTextureSourceFree->SetPixels(tempColorArray);
        velocityRenderTextureSourceFree->Apply();
    } else if (outputTextureNumHidden == 0) {
        for (size_t i = 0; i < cells; ++i) {
            tempColorArray[i].r = cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[i].x;
            tempColorArray[i].g = cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[i].y;
            tempColorArray[i].b = cpu.collisionDynamicRenderTextureSourceFreeTempSA[i];
        }
        collisionDynamicRenderTextureSourceFree->SetPixels(tempColorArray);
        collisionDynamicRenderTextureSourceFree->Apply();
    }
}

// ------------------------------------------------------------------ CPU fills from textures

void FluidSimScript::initializeToTextureMatFree(const std::shared_ptr<Texture2D>& texture) {
    JoinStepFree();
    if (!texture) return;
    const int n = cpu.resolutionHidden;
    // Samples at x / n and y / n: on a 64 grid, cell 32 reads 0.5 and the last cell reads 63 / 64,
    // so 1.0 is never sampled.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            cpu.fluidRenderTextureSourceFreeTempSA[static_cast<size_t>(y * n + x)] = engine::gpu::ToColor32(
                texture->GetPixelBilinear(static_cast<float>(x) / n, static_cast<float>(y) / n));
}

void FluidSimScript::initializeVelToTextureMatFree(const std::shared_ptr<Texture2D>& texture) {
    JoinStepFree();
    if (!texture) return;
    const int n = cpu.resolutionHidden;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Color c = texture->GetPixelBilinear(static_cast<float>(x) / n, static_cast<float>(y) / n);
            // Colours can't hold negative values in common formats, so 0.5 stands for rest: 0
            // becomes -1, 0.5 becomes 0 and 1 becomes 1.
            cpu.velocityRenderTextureSourceFreeTempSA[static_cast<size_t>(y * n + x)] = {(c.r - 0.5f) * 2.0f,
                                                                                        (c.g - 0.5f) * 2.0f};
        }
}

void FluidSimScript::initializeCollisionToValueMatFree() {
    JoinStepFree();
    if (!startingCollisionTextureSource || !useStartCollisionTexture) return;
    const int n = cpu.resolutionHidden;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y * n + x);
            const float b =
                startingCollisionTextureSource->GetPixelBilinear(static_cast<float>(x) / n, static_cast<float>(y) / n).b;
            // Blue works as a factor: 1 keeps the cell and 0 blocks it fully. Both grids are
            // scaled alike, since the dynamic one is used before the first dynamic pass rebuilds
            // it from the static one.
            cpu.collisionStaticRenderTextureSourceFreeTempSA[i] *= b;
            cpu.collisionDynamicRenderTextureSourceFreeTempSA[i] *= b;
        }
}

// ------------------------------------------------------------------ actor geometry

float FluidSimScript::ScaledSize(const fluidInfluenceClass& r, float size) const {
    // With scaling on, a size of 3 on an actor scaled uniformly by 2 becomes 3 * 3.46 * 0.577,
    // about 6. A record without a transform keeps its plain size.
    if (!r.multiplySizeByScale) return size;
    const engine::Transform* t = r.transform();
    return t ? size * t->localScale.Magnitude() * 0.577f : size;
}

// Returns true for an actor near enough to matter, not for one to be dropped. With a bounds
// magnitude of 28.28 and a size of 1, the limit is 14.85 + 1 = 15.85 from the surface position. A
// missing transform counts as too far.
bool FluidSimScript::CullActor(const fluidInfluenceClass& r, float size) const {
    const engine::Transform* t = r.transform();
    if (t == nullptr) return false;
    const Vector3 p = engine::gpu::WorldPosition(*t);
    const float distance = (p - myTransformPosition).Magnitude();
    // NaN positions fail this test and are never stamped.
    return distance < myBoundsMagnitude * 0.525f + ScaledSize(r, size);
}

// Turns an actor into a stamp: centre u, v and radius S in texture units, edge steepness F, and
// the window of cells to visit. The margins a and b widen the window below and above the centre as
// multiples of S. On false, out may be partly filled and must not be used.
bool FluidSimScript::PlaceActor(const fluidInfluenceClass& r, float size, float falloff, float a, float b, Stamp& out) {
    if (myTransform == nullptr || !CullActor(r, size)) return false;
    const float bx = myBoundsSize.x, bz = myBoundsSize.z;
    // Written as a negated comparison so that NaN is caught along with zero; both sizes are
    // divisors below.
    if (!(std::fabs(bx) > 0.0f) || !(std::fabs(bz) > 0.0f) || !std::isfinite(bx) || !std::isfinite(bz)) {
        // Nothing to map onto: the host has no measured surface (no mesh, a terrain, zero scale).
        if (!zeroBoundsWarned_) {
            zeroBoundsWarned_ = true;
            engine::Log::Warning("FluidSim skipped an influence actor because the fluid surface has zero bounds.");
        }
        return false;
    }
    const Vector3 p = engine::gpu::WorldPosition(*r.transform());
    out.local = engine::gpu::InverseTransformPoint(*myTransform, p);
    // The sign mirrors the axis: a larger local x gives a smaller u. With scale 2, local x 2.5 and
    // width 20, u is -(5 / 20 - 0.5) = 0.25.
    out.u = -(myTransformLocalScale.x * out.local.x / bx - 0.5f);
    out.v = -(myTransformLocalScale.z * out.local.z / bz - 0.5f);
    out.S = ScaledSize(r, size) / bx;
    out.F = falloff * 150.0f;
    // Must come before the window limits, because converting NaN to int is undefined behaviour.
    if (!std::isfinite(out.u) || !std::isfinite(out.v) || !std::isfinite(out.S) || !std::isfinite(out.F)) return false;
    const float n = static_cast<float>(cpu.resolutionHidden > 0 ? cpu.resolutionHidden : resolutionHidden);
    // Window limits are clamped while still floats, then truncated.
    auto limit = [n](float v) { return static_cast<int>(std::clamp(v * n, 0.0f, n)); };
    // The window excludes its upper limit. For u 0.25, S 0.05, margins 0.975 and 1.2 and a 128
    // grid, x0 is 25 and x1 is 39, so columns 25 to 38 are visited. The clamp to 0 and n keeps
    // indices inside the grid.
    out.x0 = limit(out.u - a * out.S);
    out.x1 = limit(out.u + b * out.S);
    out.y0 = limit(out.v - a * out.S);
    out.y1 = limit(out.v + b * out.S);
    return true;
}

void FluidSimScript::FetchLists() {
    if (FluidSimConnector* c = fluidConnectorScript.get()) c->GetActorArrayUpdate(this);
}

// Called after a pass has finished its loop, because fetching may replace the very array being
// walked. The flag is raised when the static pass meets an empty record. It is cleared even
// without a connector.
void FluidSimScript::RefreshListsIfMarked() {
    if (!updateInfluenceArray) return;
    if (FluidSimConnector* c = fluidConnectorScript.get()) {
        c->SortActorArray();
        c->GetActorArrayUpdate(this);
    }
    updateInfluenceArray = false;
}

// Prefers the connector's current count to this surface's copy, then limits it to the array's real
// size: a count of 12 with 10 entries gives 10, and no array gives 0.
int FluidSimScript::ConnectorDynamicCount() const {
    const FluidSimConnector* c = fluidConnectorScript.get();
    int count = c ? c->dynamicArrayCount : dynamicInputArrayLength;
    const int capacity = fluidActorDynamicArray ? static_cast<int>(fluidActorDynamicArray->size()) : 0;
    return std::clamp(count, 0, capacity);
}

namespace {
// Strength of a stamp at a cell: 1 well inside, falling to 0 at distance S. With S 0.05 and F 150,
// a distance of 0.045 gives 0.75, while 0.04 gives 1.5 and is clamped to 1.
inline float Weight(int x, int y, float invN, const float u, const float v, float S, float F) {
    const float dx = x * invN - u;
    const float dy = y * invN - v;
    return std::clamp((S - std::sqrt(dx * dx + dy * dy)) * F, 0.0f, 1.0f);
}
}  // namespace

// ------------------------------------------------------------------ CPU actor passes

void FluidSimScript::UpdateStaticCollisionFree() {
    if (!setUp_ || cpu.resolutionHidden <= 0) return;
    JoinStepFree();
    // Fetches the lists itself, so the first run doesn't depend on an earlier delivery.
    FetchLists();
    if (fluidActorStaticArray) {
        const int n = cpu.resolutionHidden;
        const float invN = 1.0f / n;
        for (const auto& record : *fluidActorStaticArray) {
            if (!record) {
                // Marks the lists for renewal after the loop; the other records are still handled
                // in this run.
                updateInfluenceArray = true;
                continue;
            }
            if (!record->transform() || !record->staticCollision) continue;
            Stamp s;
            if (!PlaceActor(*record, record->collisionSize, record->collisionFalloff, 1.1f, 1.1f, s)) continue;
            for (int y = s.y0; y < s.y1; ++y)
                for (int x = s.x0; x < s.x1; ++x) {
                    const size_t i = static_cast<size_t>(y * n + x);
                    const float t = Weight(x, y, invN, s.u, s.v, s.S, s.F);
                    // Stamps multiply, so overlaps add up: two at half strength leave 0.25. The
                    // result stays in the grid, and running the pass again multiplies the same
                    // actors in once more.
                    cpu.collisionStaticRenderTextureSourceFreeTempSA[i] *= 1.0f - t * record->collisionStrength;
                    // Makes the static change visible at once, without waiting for the next
                    // dynamic pass.
                    cpu.collisionDynamicRenderTextureSourceFreeTempSA[i] = cpu.collisionStaticRenderTextureSourceFreeTempSA[i];
                }
        }
    }
    RefreshListsIfMarked();
}

// Runs outside a step: join, plan and apply all happen on the calling thread. The impulse and
// colour versions below follow the same order. None of them uploads its own result, which appears
// with the next display update.
void FluidSimScript::UpdateDynamicCollisionFree() {
    JoinStepFree();
    PlanDynamicCollision();
    ApplyDynamicCollision();
}

void FluidSimScript::UpdateImpulseActorsFree() {
    JoinStepFree();
    PlanImpulseActors();
    ApplyImpulseActors();
}

void FluidSimScript::UpdateColorActorsFree() {
    JoinStepFree();
    PlanColorActors();
    ApplyColorActors();
}

// Records where each moving obstacle stands and how fast it moves, leaving the grids untouched.
// The plan is cleared before the early return, so a stale one can't be applied.
void FluidSimScript::PlanDynamicCollision() {
    collisionPlan_.clear();
    collisionReset_ = false;
    if (!setUp_ || cpu.resolutionHidden <= 0 || !fluidActorDynamicArray) return;
    const float now = static_cast<float>(engine::Time::time());
    const int count = ConnectorDynamicCount();
    // Depends on the number of listed actors, not on those placed. When all of them are out of
    // range, the old stamps are still wiped.
    collisionReset_ = count > 0;
    ForEachDynamicActor(count, &fluidInfluenceClass::dynamicCollision, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        CollisionStamp c;
        if (!PlaceActor(*record, record->collisionSize, record->collisionFalloff, 0.975f, 1.2f, c.s)) return;
        c.ov = {0, 0};
        // The last position is renewed only when an actor is placed. After half a second or more
        // without a stamp it is too old to give a sensible velocity, so the actor counts as
        // resting.
        if (now - record->lastFrameTime < 0.5f) {
            const Vector3 last = engine::gpu::InverseTransformPoint(*myTransform, record->lastFramePosition);
            // Last minus current, because u and v run against local x and z. Moving from local x 1
            // to 1.2 with a multiplier of 5 gives -1, which points towards smaller u, the way the
            // actor went.
            const Vector3 m = (last - c.s.local) * record->moveVelocityMultiplier;
            c.ov = {m.x, m.z};
            if (!std::isfinite(c.ov.x) || !std::isfinite(c.ov.y)) c.ov = {0, 0};
        }
        c.strength = record->collisionStrength;
        collisionPlan_.push_back(c);
        // Stored after the velocity has been worked out; doing it earlier would make every
        // movement zero.
        record->lastFramePosition = engine::gpu::WorldPosition(*record->transform());
        record->lastFrameTime = now;
    });
    RefreshListsIfMarked();
}

void FluidSimScript::ApplyDynamicCollision() {
    const int n = cpu.resolutionHidden;
    if (n <= 0) return;
    const float invN = 1.0f / n;
    // Starts again from the static obstacles with zero velocity, so a moving actor leaves no trail
    // of blocked cells.
    if (collisionReset_) {
        std::copy(cpu.collisionStaticRenderTextureSourceFreeTempSA.begin(), cpu.collisionStaticRenderTextureSourceFreeTempSA.end(),
                  cpu.collisionDynamicRenderTextureSourceFreeTempSA.begin());
        std::copy(cpu.vector2ZeroRenderTextureSourceFreeTempSA.begin(), cpu.vector2ZeroRenderTextureSourceFreeTempSA.end(),
                  cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA.begin());
    }
    for (const CollisionStamp& c : collisionPlan_) {
        const Stamp& s = c.s;
        for (int y = s.y0; y < s.y1; ++y)
            for (int x = s.x0; x < s.x1; ++x) {
                const size_t i = static_cast<size_t>(y * n + x);
                // The share of the cell that stays open: 1 outside the stamp and 0 in its core at
                // strength 1.
                const float f = 1.0f - Weight(x, y, invN, s.u, s.v, s.S, s.F) * c.strength;
                cpu.collisionDynamicRenderTextureSourceFreeTempSA[i] *= f;
                Vector2& cv = cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[i];
                // Blends towards the obstacle's velocity by the same share. With f 0.25, a resting
                // cell and an obstacle velocity of 2, the result is 2 + (0 - 2) * 0.25 = 1.5.
                cv = c.ov + (cv - c.ov) * f;
            }
    }
}

// Plans one push per actor, using its direction and strength at this moment.
void FluidSimScript::PlanImpulseActors() {
    impulsePlan_.clear();
    if (!setUp_ || cpu.resolutionHidden <= 0 || !fluidActorDynamicArray) return;
    const int count = std::clamp(dynamicInputArrayLength, 0, static_cast<int>(fluidActorDynamicArray->size()));
    ForEachDynamicActor(count, &fluidInfluenceClass::addVelocity, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        ImpulseStamp c;
        if (!PlaceActor(*record, record->velocitySize, record->velocityFalloff, 0.975f, 1.2f, c.s)) return;
        // Takes the actor's backward axis because the texture axes are mirrored against the
        // surface's local ones. The fluid is therefore pushed the way the actor faces.
        const Vector3 back = engine::gpu::TransformDirection(*record->transform(), {0, 0, -1});
        const Vector3 d = engine::gpu::InverseTransformDirection(*myTransform, back);
        c.impulse = Vector2{d.x, d.z} * (record->velocityStrength * 10.0f);
        // One NaN added to the velocity grid could spread through later solver passes, so such an
        // actor is skipped altogether.
        if (!std::isfinite(c.impulse.x) || !std::isfinite(c.impulse.y)) return;
        impulsePlan_.push_back(c);
    });
    RefreshListsIfMarked();
}

void FluidSimScript::ApplyImpulseActors() {
    const int n = cpu.resolutionHidden;
    if (n <= 0) return;
    const float invN = 1.0f / n;
    for (const ImpulseStamp& c : impulsePlan_) {
        const Stamp& s = c.s;
        for (int y = s.y0; y < s.y1; ++y)
            for (int x = s.x0; x < s.x1; ++x) {
                const size_t i = static_cast<size_t>(y * n + x);
                const float t = Weight(x, y, invN, s.u, s.v, s.S, s.F);
                // Impulses add to the existing velocity, so overlapping actors sum up, and each
                // run of the pass pushes again.
                cpu.velocityRenderTextureSourceFreeTempSA[i] = cpu.velocityRenderTextureSourceFreeTempSA[i] + c.impulse * t;
            }
    }
}

// Converts each actor's colour once here, so the cell loop works with bytes for the target and a
// float for the opacity.
void FluidSimScript::PlanColorActors() {
    colorPlan_.clear();
    if (!setUp_ || cpu.resolutionHidden <= 0 || !fluidActorDynamicArray) return;
    const int count = std::clamp(dynamicInputArrayLength, 0, static_cast<int>(fluidActorDynamicArray->size()));
    ForEachDynamicActor(count, &fluidInfluenceClass::addColor, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        ColorStamp c;
        if (!PlaceActor(*record, record->colorSize, record->colorFalloff, 0.975f, 1.2f, c.s)) return;
        c.target = engine::gpu::ToColor32(record->colorValue);
        c.alpha = record->colorValue.a;
        colorPlan_.push_back(c);
    });
    RefreshListsIfMarked();
}

// Blends stamps in plan order, so where two overlap the later one covers the earlier.
void FluidSimScript::ApplyColorActors() {
    const int n = cpu.resolutionHidden;
    if (n <= 0) return;
    const float invN = 1.0f / n;
    for (const ColorStamp& c : colorPlan_) {
        const Stamp& s = c.s;
        const Color32 target = c.target;
        for (int y = s.y0; y < s.y1; ++y)
            for (int x = s.x0; x < s.x1; ++x) {
                const size_t i = static_cast<size_t>(y * n + x);
                // Alpha limits how far one pass moves the dye. At alpha 0.5 in the core, a channel
                // at 0 with target 200 goes to 100, and the next pass brings it to 150.
                const float f = c.alpha * Weight(x, y, invN, s.u, s.v, s.S, s.F);
                Color32& col = cpu.fluidRenderTextureSourceFreeTempSA[i];
                auto lerp = [f](std::uint8_t from, std::uint8_t to) {
                    return FluidDyeByte(static_cast<float>(from) + (static_cast<float>(to) - from) * f);
                };
                // The alpha channel is blended like the others, so alpha acts both as opacity and
                // as a target value.
                col = Color32{lerp(col.r, target.r), lerp(col.g, target.g), lerp(col.b, target.b), lerp(col.a, target.a)};
            }
    }
}
