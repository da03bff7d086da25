#pragma once
// The milk surface of the latte-art cup: a grid fluid carrying dye on a velocity field held near
// divergence-free by a pressure projection, with solid cells that block the flow. It steps on
// engine timers, not per frame. Two paths run the same passes: image passes on half-float
// targets (the "GPU" path) and plain arrays (the CPU path, every operation ending in Free).
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Jobs.h"
#include "engine/gpu/GpuMath.h"
#include "engine/gpu/Material.h"
#include "engine/gpu/Renderer.h"
#include "engine/gpu/Texture.h"
#include "game/cafe/fluid/FluidCpuSolver.h"
#include "game/cafe/fluid/fluidInfluenceClass.h"

class FluidSimConnector;

// What the surfaces of one scene share for the scene's life, so that a visit opens without a
// pause: the worker teams, started and timed once beside the scene's first frames, and the grids
// of the last surface, which the next one takes up.
class FluidSimShared {
public:
    FluidSimShared() = default;
    ~FluidSimShared();
    FluidSimShared(const FluidSimShared&) = delete;
    FluidSimShared& operator=(const FluidSimShared&) = delete;

    // Starts the teams and times their hand-offs on a thread of its own, so that neither the
    // scene's load nor a screen's opening waits for sleeping workers. One core: no teams.
    void StartMeasuringTeams();
    bool TeamsStarted() const { return started_; }
    // Never waits.
    bool TeamsReady() const { return ready_.load(std::memory_order_acquire); }
    // The measured teams, waiting for the measurement if it still runs; none when not started.
    const std::vector<FluidTeamOffer>& Teams();

    // Makes the grids of an n x n surface now, in the scene's load, so that even the first visit
    // opens without allocating.
    void PrepareGrids(int n);
    // The grids for the next surface: made in the load, then left by the last surface. A surface
    // being set up takes them when they are there.
    FluidCpuSolver spareCpu;
    bool hasSpareCpu = false;

private:
    std::vector<FluidTeamOffer> teams_;
    std::thread measuring_;
    bool started_ = false;
    std::atomic<bool> ready_{false};
};

class FluidSimScript : public engine::Behaviour {
public:
    using Texture2D = engine::gpu::Texture2D;
    using RenderTexture = engine::gpu::RenderTexture;
    using Material = engine::gpu::Material;
    using Color32 = engine::gpu::Color32;
    using ActorList = std::vector<std::shared_ptr<fluidInfluenceClass>>;

    enum class uniqueResOptionsData { _32x32 = 0, _64x64 = 1, _128x128 = 2, _256x256 = 3, _512x512 = 4, _1024x1024 = 5 };
    enum class resOptionsData {
        _32x32 = 0, _64x64 = 1, _128x128 = 2, _256x256 = 3, _512x512 = 4, _1024x1024 = 5, Unique_Per_Type = 6
    };
    enum class outputTextureData { Collision_Buffer = 0, Color_Buffer = 1, Velocity_Buffer = 2 };

    // ---- configuration (set on the object or its template)
    bool useGpuMethod = true;
    resOptionsData resOptions = resOptionsData::_64x64;
    uniqueResOptionsData uniqueColorResOptions = uniqueResOptionsData::_64x64;
    uniqueResOptionsData uniqueCollisionResOptions = uniqueResOptionsData::_64x64;
    uniqueResOptionsData uniqueVelocityResOptions = uniqueResOptionsData::_64x64;
    outputTextureData outputTexture = outputTextureData::Color_Buffer;
    int resolutionIndex = 1;
    int colorResolutionIndex = 1;
    int velocityResolutionIndex = 1;
    int collisionResolutionIndex = 1;
    int resolution = 64;
    int velocityResolution = 64;
    int collisionResolution = 64;
    float timeStep = 0.02f;
    float simStrength = 1.0f;
    int fluidUpdateFPS = 25;
    int collisionUpdateFPS = 25;
    int impulseUpdateFPS = 25;
    int colorUpdateFPS = 25;
    bool updateCollisionWithFluid = true;
    bool updateImpulseWithFluid = true;
    bool updateColorWithFluid = true;
    int pressureIteration = 20;
    bool useColorDissipation = true;
    float colorDissipation = 0.001f;
    float oldColorDissipation = 0.001f;
    engine::Color colorDissipateTo{0, 0, 0, 0};
    bool useVelocityDissipation = true;
    float velocityDissipation = 0.001f;
    float oldVelocityDissipation = 0.001f;
    bool useColorDissipationTexture = false;
    std::shared_ptr<Texture2D> colorDissipationTextureSource;
    bool useVelocityDissipationTexture = false;
    std::shared_ptr<Texture2D> velocityDissipationTextureSource;
    engine::Color startingColor{0, 0, 0, 1};
    bool useStartColorTexture = false;
    std::shared_ptr<Texture2D> startingColorTextureSource;
    engine::Vector2 startingVelocity{0, 0};
    bool useStartVelocityTexture = false;
    std::shared_ptr<Texture2D> startingVelocityTextureSource;
    bool useBoundaryCollision = true;
    bool useStartCollisionTexture = false;
    std::shared_ptr<Texture2D> startingCollisionTextureSource;
    int outputTextureNum = 1;
    std::shared_ptr<Material> materialTarget;
    bool useMyMaterial = true;
    std::string materialTextureSlot = "_MainTex";
    // Set before the first enable; without it the teams are timed at set-up.
    std::shared_ptr<FluidSimShared> shared;

    // ---- run-time state
    int resolutionHidden = 64;
    int outputTextureNumHidden = 1;
    bool updateCollisionWithFluidHidden = true;
    bool updateImpulseWithFluidHidden = true;
    bool updateColorWithFluidHidden = true;
    float fluidrdx = 1.0f / 64;
    float collisionrdx = 1.0f / 64;
    bool isTerrain = false;
    engine::Transform* myTransform = nullptr;
    engine::Vector3 myTransformPosition;
    engine::Vector3 myTransformLocalScale{1, 1, 1};
    std::shared_ptr<engine::gpu::Mesh> myMesh;
    engine::Vector3 myBoundsSize;
    float myBoundsMagnitude = 0.0f;
    int frameDelay = 0;
    engine::Ref<engine::GameObject> fluidConnectorObject;
    engine::Ref<FluidSimConnector> fluidConnectorScript;
    std::shared_ptr<ActorList> fluidActorStaticArray;
    std::shared_ptr<ActorList> fluidActorDynamicArray;
    int dynamicInputArrayLength = 0;
    bool updateInfluenceArray = false;

    // ---- CPU path: grids and display textures
    FluidCpuSolver cpu;
    std::vector<engine::Color> tempColorArray;
    std::shared_ptr<Texture2D> fluidRenderTextureSourceFree;
    std::shared_ptr<Texture2D> velocityRenderTextureSourceFree;
    std::shared_ptr<Texture2D> collisionDynamicRenderTextureSourceFree;

    // ---- GPU path: targets, materials, actor storage
    std::shared_ptr<RenderTexture> fluidRenderTextureSource, fluidRenderTextureDestination;
    std::shared_ptr<RenderTexture> velocityRenderTextureSource, velocityRenderTextureDestination;
    std::shared_ptr<RenderTexture> pressureRenderTextureSource, pressureRenderTextureDestination;
    std::shared_ptr<RenderTexture> divergenceRenderTextureSource, divergenceRenderTextureDestination;
    std::shared_ptr<RenderTexture> collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination;
    std::shared_ptr<RenderTexture> collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination;
    std::shared_ptr<Material> impulseLocationMat, impulseLocation4Mat, impulseLocation8Mat, impulseLocationTexMat;
    std::shared_ptr<Material> impulseLocationVelMat, impulseLocationVel4Mat, impulseLocationVel8Mat,
        impulseLocationVelTexMat;
    std::shared_ptr<Material> advectionColorMat, advectionColorTexMat, advectionVelocityMat, advectionVelocityTexMat;
    std::shared_ptr<Material> divergenceMat, jacobiRelaxMat, gradientMat, boundaryOpMat;
    std::shared_ptr<Material> initializeToValueMat, initializeCollisionToTextureMat, initializeToTextureMat;
    std::shared_ptr<Material> initializeVelToValueMat, initializeVelToTextureMat;
    std::shared_ptr<Material> setCollisionMat, setCollision4Mat, setCollision8Mat, setCollisionTexMat;
    std::shared_ptr<Texture2D> tempStorageBufferTexture;
    std::array<Color32, 64> tempStorageArray{};
    static constexpr float halfStorageRDX = 0.03125f;
    int tempCollisionStorageCounter = 0;
    int tempVelStorageCounter = 0;
    int tempColorStorageCounter = 0;
    bool blitCollisionShader = false;
    bool blitVelShader = false;
    bool blitColorShader = false;
    float textureRotationAngle = 0.0f;
    engine::gpu::Quaternion textureRotationQuaternion;
    engine::gpu::Matrix4x4 textureRotationMatrix;

    // ---- lifecycle
    void Awake() override;
    void OnEnable() override;
    bool IsSetUp() const { return setUp_; }

    // ---- CPU path
    void UpdateFluidFree();
    void UpdateDisplayFree();
    void UpdateStaticCollisionFree();
    void UpdateDynamicCollisionFree();
    void UpdateImpulseActorsFree();
    void UpdateColorActorsFree();
    void advectionColorMatFree();
    void advectionVelocityMatFree();
    void divergenceMatFree() { JoinStepFree(); cpu.divergenceMatFree(); }
    void jacobiRelaxMatFree() { JoinStepFree(); cpu.jacobiRelaxMatFree(); }
    void gradientMatFree() { JoinStepFree(); cpu.gradientMatFree(); }
    void boundaryOpMatFree(bool useBoundary) { JoinStepFree(); cpu.boundaryOpMatFree(useBoundary); }
    void initializeToTextureMatFree(const std::shared_ptr<Texture2D>& texture);
    void initializeToValueMatFree(engine::Color c) { JoinStepFree(); cpu.initializeToValueMatFree(c); }
    void initializeVelToTextureMatFree(const std::shared_ptr<Texture2D>& texture);
    void initializeVelToValueMatFree() { JoinStepFree(); cpu.clearVelocityToValueMatFree(startingVelocity); }
    void initializeCollisionToValueMatFree();
    void clearColorToValueMatFree(engine::Color c) { JoinStepFree(); cpu.initializeToValueMatFree(c); }
    void clearVelocityToValueMatFree(engine::Vector2 v) { JoinStepFree(); cpu.clearVelocityToValueMatFree(v); }
    void clearDynamicCollisionToValueMatFree() { JoinStepFree(); cpu.clearDynamicCollisionToValueMatFree(); }
    void clearStaticCollisionToValueMatFree() { JoinStepFree(); cpu.clearStaticCollisionToValueMatFree(); }
    void clearDivergenceToValueMatFree() { JoinStepFree(); cpu.clearDivergenceToValueMatFree(); }
    void clearPressureToValueMatFree() { JoinStepFree(); cpu.clearPressureToValueMatFree(); }

    // The step timer runs the solver on a worker beside the frame: started once the actors are
    // read, joined before the display is bound (the render pass of the same frame). Off, or on
    // a machine with one core, the timer runs the whole step itself. UpdateFluidFree() called
    // directly always finishes its step before it returns.
    bool runStepBesideFrame = true;
    // Waits for a step running beside the frame and shows its result; every touch of the grids
    // outside the step's own work calls it first.
    void JoinStepFree();
    bool IsStepRunning() const { return stepRunning_; }
    void OnDestroy() override;
    ~FluidSimScript() override;

    // ---- GPU path
    void UpdateFluid();
    void UpdateStaticCollision();
    void UpdateDynamicCollision();
    void UpdateImpulseActors();
    void UpdateColorActors();
    static Color32 EncodeFloatRG(float v);
    static float DecodeFloatRG(Color32 c);

    // ---- control, both paths
    void ChangeSimStrength(float value);
    void ChangeColorDissipationStrength(float value);
    void ChangeColorDissipateTo(engine::Color c);
    void ChangeColorDissipationBool(bool on);
    void ChangeVelocityDissipationStrength(float value);
    void ChangeVelocityDissipationBool(bool on);
    void SetFluidUpdateFPS(int fps);
    void SetImpulseUpdateFPS(int fps);
    void SetColorUpdateFPS(int fps);
    void SetCollisionUpdateFPS(int fps);
    void SetSyncCollisionWithFluid(bool on);
    void SetSyncImpulseWithFluid(bool on);
    void SetSyncColorWithFluid(bool on);
    void ClearAllDynamicBuffers();
    void ClearColorBuffer(engine::Color c);
    void ClearVelocityBuffer(engine::Vector2 v);
    void ClearColorBufferToTexture(const std::shared_ptr<Texture2D>& texture);
    void ClearVelocityBufferToTexture(const std::shared_ptr<Texture2D>& texture);
    void ClearDynamicCollisionBuffer();
    void ClearStaticCollisionBuffer();
    void RecreateStaticCollisionBuffer(bool applyBoundaryCollision);

    // Bytes of CPU state per cell: the solver's grids, the staging colours and the display
    // textures (only the displayed one keeps an upload copy).
    static constexpr int kCpuBytesPerCell = FluidCpuSolver::kBytesPerCell + 16 + 3 * 4 + 4;

private:
    // Where an actor lands on the grid for one pass; false when it is culled or unusable.
    struct Stamp {
        float u, v, S, F;
        int x0, x1, y0, y1;
        engine::Vector3 local;  // actor position in the host's local space
    };
    bool PlaceActor(const fluidInfluenceClass& r, float size, float falloff, float a, float b, Stamp& out);
    float ScaledSize(const fluidInfluenceClass& r, float size) const;
    bool CullActor(const fluidInfluenceClass& r, float size) const;
    void RefreshCaches();
    void MeasureBounds();
    void FetchLists();
    void RefreshListsIfMarked();
    // Calls fn with each of the first `count` dynamic actors that still has its object and has
    // `pass` switched on; one whose object is gone asks for the lists to be rebuilt.
    template <class Fn>
    void ForEachDynamicActor(int count, bool fluidInfluenceClass::*pass, Fn&& fn) {
        for (int k = 0; k < count; ++k) {
            const auto& record = (*fluidActorDynamicArray)[static_cast<size_t>(k)];
            if (!record) continue;
            if (!record->transform()) {
                updateInfluenceArray = true;
                continue;
            }
            if ((*record).*pass) fn(record);
        }
    }
    int ConnectorDynamicCount() const;
    FluidCpuParams CpuParams() const;
    void StartTimers();
    void SetUpCpu();
    void BindDisplay();

    // GPU helpers
    void SetUpGpu();
    void BindGpuMaterials();
    void InitialGpuFills();
    void PassBuffer(std::shared_ptr<RenderTexture>& source, std::shared_ptr<RenderTexture>& destination,
                    Material* material);
    void FillValue(std::shared_ptr<RenderTexture>& source, std::shared_ptr<RenderTexture>& destination,
                   engine::gpu::Vector4 value);
    struct GpuPlacement {
        float u, v, s;  // handed-over position and radius
        engine::Vector3 local;
    };
    bool PlaceActorGpu(const fluidInfluenceClass& r, float size, GpuPlacement& out);
    void WriteSlot(int slot, Color32 row0, Color32 row1, Color32 row2);
    void FlushBatch(int& counter, Material* m4, Material* m8, Material* m16, std::shared_ptr<RenderTexture>& source,
                    std::shared_ptr<RenderTexture>& destination);
    void SetTextureRotation(const fluidInfluenceClass& r, float size);
    void SetCollisionTarget(const std::shared_ptr<RenderTexture>& target);
    static std::uint8_t Byte(float v);

    bool setUp_ = false;
    bool zeroBoundsWarned_ = false;

    // ---- the CPU step beside the frame
    // The synced actor passes are read on the main thread into plans; the step applies them.
    struct ColorStamp {
        Stamp s;
        Color32 target;
        float alpha;
    };
    struct ImpulseStamp {
        Stamp s;
        engine::Vector2 impulse;
    };
    struct CollisionStamp {
        Stamp s;
        engine::Vector2 ov;
        float strength;
    };
    void BeginStepFree(bool besideFrame);
    void RunStepFree();  // the step's own work: grids and plans only
    void PlanColorActors();
    void PlanImpulseActors();
    void PlanDynamicCollision();
    void ApplyColorActors();
    void ApplyImpulseActors();
    void ApplyDynamicCollision();
    void ShowDisplayFree();
    std::vector<ColorStamp> colorPlan_;
    std::vector<ImpulseStamp> impulsePlan_;
    std::vector<CollisionStamp> collisionPlan_;
    bool colorPlanned_ = false, impulsePlanned_ = false, collisionPlanned_ = false, collisionReset_ = false;
    FluidCpuParams stepParams_;
    std::unique_ptr<engine::BackgroundLane> lane_;
    bool stepRunning_ = false;
    std::uint64_t joinHook_ = 0;
};
