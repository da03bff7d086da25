// The image-pass path of FluidSimScript and the control operations both paths share.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gpu/Graphics.h"
#include "engine/gpu/TransformMath.h"
#include "game/cafe/fluid/FluidSimConnector.h"
#include "game/cafe/fluid/FluidSimScript.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::gpu::Color32;
using engine::gpu::Graphics;
using engine::gpu::Material;
using engine::gpu::RenderTexture;
using engine::gpu::Vector4;

namespace {
// Weight of the second byte in the two-byte encoding: one step of the first byte is split into 255
// finer ones.
constexpr float kEncodeBit = 1.0f / 255.0f;

// Makes one square half-float target. Velocities are signed and may pass 1, which an 8-bit format
// could not hold, and bilinear filtering lets passes read between texels when the dye, velocity
// and collision grids differ in size.
std::shared_ptr<RenderTexture> MakeTarget(int size, const char* name) {
    auto rt = std::make_shared<RenderTexture>(size, size, 0, engine::gpu::RenderTextureFormat::ARGBHalf,
                                              engine::gpu::ColorSpace::Linear);
    rt->name = name;
    rt->filterMode = engine::gpu::FilterMode::Bilinear;
    rt->Create();
    return rt;
}

// Builds the shader name from the pass, so "divergence" looks up "FluidSim/divergenceShader". A
// missing shader is logged and gives a null material, which the setters below and PassBuffer skip,
// so the other passes still run.
std::shared_ptr<Material> MakeMaterial(const char* pass) {
    const std::string name = std::string("FluidSim/") + pass + "Shader";
    const engine::gpu::Shader* shader = engine::gpu::Shader::Find(name);
    if (shader == nullptr) {
        engine::Log::Error(name + " could not be found.  Fluids cannot be simulated without this shader.");
        return nullptr;
    }
    return std::make_shared<Material>(shader);
}

template <class T>
void SetTex(const std::shared_ptr<Material>& m, const char* prop, const std::shared_ptr<T>& tex) {
    // The null check here and in the two setters below lets callers bind whole groups of materials
    // without testing which shaders were found.
    if (m) m->SetTexture(prop, tex);
}
void SetFloat(const std::shared_ptr<Material>& m, const char* prop, float v) {
    if (m) m->SetFloat(prop, v);
}
void SetVector(const std::shared_ptr<Material>& m, const char* prop, Vector4 v) {
    if (m) m->SetVector(prop, v);
}
}  // namespace

// ------------------------------------------------------------------ encoding

Color32 FluidSimScript::EncodeFloatRG(float v) {
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0.
    if (!(v >= 0.0f)) v = 0.0f;
    // Exactly 1 has no fractional part and would encode as 0, so the input stops just short of it.
    if (v > 0.9999f) v = 0.9999f;
    // Splits v into a coarse byte and a fine byte. For v = 0.5, ey is 127.5 and keeps 0.5; ex
    // becomes 0.5 - 0.5/255 = 0.49804, which is 127/255. The bytes are 127 and 127, and decoding
    // gives 0.49804 + 0.00195, about 0.49999.
    float ex = v * 1.0f, ey = v * 255.0f;
    ex -= std::floor(ex);
    ey -= std::floor(ey);
    ex -= kEncodeBit * ey;
    // By now ex * 255 is a whole number apart from float error, so it is rounded; flooring could
    // lose a full step. The fine byte is floored, which costs less than 1/65025.
    const float r = std::clamp(std::round(ex * 255.0f), 0.0f, 255.0f);
    const float g = std::clamp(std::floor(ey * 255.0f), 0.0f, 255.0f);
    return Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), 0, 0};
}

// The inverse of EncodeFloatRG on 0-to-1 channels, as the shaders read it.
float FluidSimScript::DecodeFloatRG(Color32 c) { return c.r / 255.0f + c.g / 255.0f * kEncodeBit; }

// Maps 0 to 1 onto a byte by truncation: 0.5 gives 127 and 1 gives 255. The range tests come
// before the cast because converting an out-of-range or NaN float to an integer is undefined.
std::uint8_t FluidSimScript::Byte(float v) {
    // Clamped rather than wrapped: a falloff of 1.5 must not come out as a soft 0.5.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f);
}

// ------------------------------------------------------------------ set-up

void FluidSimScript::SetUpGpu() {
    // Each source and destination pair must share one size, since PassBuffer copies whole targets
    // both ways. Dye, pressure and divergence use the main resolution; velocity and collision have
    // their own. A size below 2 is raised to 2.
    resolutionHidden = std::max(resolution, 2);
    outputTextureNumHidden = outputTextureNum;
    const int vr = std::max(velocityResolution, 2);
    const int cr = std::max(collisionResolution, 2);
    // New targets start cleared to zero; the initial fills overwrite them.
    fluidRenderTextureSource = MakeTarget(resolutionHidden, "fluidRenderTextureSource");
    fluidRenderTextureDestination = MakeTarget(resolutionHidden, "fluidRenderTextureDestination");
    velocityRenderTextureSource = MakeTarget(vr, "velocityRenderTextureSource");
    velocityRenderTextureDestination = MakeTarget(vr, "velocityRenderTextureDestination");
    pressureRenderTextureSource = MakeTarget(resolutionHidden, "pressureRenderTextureSource");
    pressureRenderTextureDestination = MakeTarget(resolutionHidden, "pressureRenderTextureDestination");
    divergenceRenderTextureSource = MakeTarget(resolutionHidden, "divergenceRenderTextureSource");
    divergenceRenderTextureDestination = MakeTarget(resolutionHidden, "divergenceRenderTextureDestination");
    collisionDynamicRenderTextureSource = MakeTarget(cr, "collisionDynamicRenderTextureSource");
    collisionDynamicRenderTextureDestination = MakeTarget(cr, "collisionDynamicRenderTextureDestination");
    collisionStaticRenderTextureSource = MakeTarget(cr, "collisionStaticRenderTextureSource");
    collisionStaticRenderTextureDestination = MakeTarget(cr, "collisionStaticRenderTextureDestination");

    impulseLocationMat = MakeMaterial("impulseLocation");
    impulseLocation4Mat = MakeMaterial("impulseLocation4");
    impulseLocation8Mat = MakeMaterial("impulseLocation8");
    impulseLocationTexMat = MakeMaterial("impulseLocationTex");
    impulseLocationVelMat = MakeMaterial("impulseLocationVel");
    impulseLocationVel4Mat = MakeMaterial("impulseLocationVel4");
    impulseLocationVel8Mat = MakeMaterial("impulseLocationVel8");
    impulseLocationVelTexMat = MakeMaterial("impulseLocationVelTex");
    advectionColorMat = MakeMaterial("advectionColor");
    advectionColorTexMat = MakeMaterial("advectionColorTex");
    advectionVelocityMat = MakeMaterial("advectionVelocity");
    advectionVelocityTexMat = MakeMaterial("advectionVelocityTex");
    divergenceMat = MakeMaterial("divergence");
    jacobiRelaxMat = MakeMaterial("jacobiRelax");
    gradientMat = MakeMaterial("gradient");
    boundaryOpMat = MakeMaterial("boundaryOp");
    initializeToValueMat = MakeMaterial("initializeToValue");
    initializeCollisionToTextureMat = MakeMaterial("initializeCollisionToTexture");
    initializeToTextureMat = MakeMaterial("initializeToTexture");
    initializeVelToValueMat = MakeMaterial("initializeVelToValue");
    initializeVelToTextureMat = MakeMaterial("initializeVelToTexture");
    setCollisionMat = MakeMaterial("setCollision");
    setCollision4Mat = MakeMaterial("setCollision4");
    setCollision8Mat = MakeMaterial("setCollision8");
    setCollisionTexMat = MakeMaterial("setCollisionTex");

    // One column for each of the 16 batch slots, with the rows laid out as in WriteSlot. Point
    // filtering is required because neighbouring texels hold unrelated packed bytes, and blending
    // them would corrupt the encoded values.
    tempStorageBufferTexture = std::make_shared<Texture2D>(16, 4, false, true);
    tempStorageBufferTexture->name = "tempStorageBufferTexture";
    tempStorageBufferTexture->filterMode = engine::gpu::FilterMode::Point;
}

// A pass from the buffer's source into its destination, then the copy back, so the source
// always holds the current state. Without a material (its shader was missing) nothing runs.
void FluidSimScript::PassBuffer(std::shared_ptr<RenderTexture>& source, std::shared_ptr<RenderTexture>& destination,
                                Material* material) {
    // A pass cannot write the texture it is reading, hence the second target. The result is copied
    // back instead of swapping the two pointers, because BindGpuMaterials has bound the source
    // objects into the materials and a swap would leave those bindings on the wrong texture.
    if (material == nullptr || !source || !destination) return;
    Graphics::Blit(source, destination.get(), material);
    Graphics::Blit(destination, source.get());
}

void FluidSimScript::FillValue(std::shared_ptr<RenderTexture>& source, std::shared_ptr<RenderTexture>& destination,
                               Vector4 value) {
    // The one fill material serves dye, collision, divergence and pressure, so the value is set
    // right before the pass; it still holds the last fill's value otherwise.
    if (!initializeToValueMat) return;
    initializeToValueMat->SetVector("initialValue", value);
    PassBuffer(source, destination, initializeToValueMat.get());
}

// Gives each buffer its starting state. A starting texture counts only when it is present and its
// use flag is on; otherwise the plain value is written.
void FluidSimScript::InitialGpuFills() {
    if (startingColorTextureSource && useStartColorTexture) {
        SetTex(initializeToTextureMat, "initialTexture", startingColorTextureSource);
        PassBuffer(fluidRenderTextureSource, fluidRenderTextureDestination, initializeToTextureMat.get());
    } else {
        FillValue(fluidRenderTextureSource, fluidRenderTextureDestination, engine::gpu::ToVector4(startingColor));
    }
    if (startingVelocityTextureSource && useStartVelocityTexture) {
        SetTex(initializeVelToTextureMat, "initialTexture", startingVelocityTextureSource);
        PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, initializeVelToTextureMat.get());
    } else {
        SetVector(initializeVelToValueMat, "initialValue", {startingVelocity.x, startingVelocity.y, 0, 0});
        PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, initializeVelToValueMat.get());
    }
    if (startingCollisionTextureSource && useStartCollisionTexture) {
        SetTex(initializeCollisionToTextureMat, "initialTexture", startingCollisionTextureSource);
        PassBuffer(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination,
                   initializeCollisionToTextureMat.get());
    } else {
        // An empty collision buffer is 0, 0, 1, 0 and not zero. The clears further down write the
        // same value, so the two must change together.
        FillValue(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination, {0, 0, 1, 0});
    }
    // The dynamic buffer starts empty even when the static one came from a texture; static
    // obstacles reach it with the copy in UpdateStaticCollision or UpdateDynamicCollision.
    FillValue(collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination, {0, 0, 1, 0});
    FillValue(divergenceRenderTextureSource, divergenceRenderTextureDestination, {0, 0, 0, 0});
    FillValue(pressureRenderTextureSource, pressureRenderTextureDestination, {0, 0, 0, 0});
}

// Binds the source targets and the present parameter values. It has to run after SetUpGpu and
// again whenever a target is replaced, since a material goes on using the texture object it was
// given.
void FluidSimScript::BindGpuMaterials() {
    for (auto* m : {&impulseLocationMat, &impulseLocation4Mat, &impulseLocation8Mat}) {
        SetTex(*m, "fluidTex", fluidRenderTextureSource);
        SetTex(*m, "tempStorageBuffer", tempStorageBufferTexture);
        SetFloat(*m, "halfStorageRDX", halfStorageRDX);
    }
    SetTex(impulseLocationTexMat, "fluidTex", fluidRenderTextureSource);
    for (auto* m : {&impulseLocationVelMat, &impulseLocationVel4Mat, &impulseLocationVel8Mat}) {
        SetTex(*m, "velTex", velocityRenderTextureSource);
        SetTex(*m, "tempStorageBuffer", tempStorageBufferTexture);
        SetFloat(*m, "halfStorageRDX", halfStorageRDX);
    }
    SetTex(impulseLocationVelTexMat, "velTex", velocityRenderTextureSource);
    for (auto* m : {&advectionColorMat, &advectionColorTexMat}) {
        SetTex(*m, "velocityTexSource", velocityRenderTextureSource);
        SetTex(*m, "targetTex", fluidRenderTextureSource);
        // The solver passes read the dynamic collision buffer, not the static one. It holds the
        // static obstacles too, because the collision updates copy them in first.
        SetTex(*m, "collisionTex", collisionDynamicRenderTextureSource);
        SetFloat(*m, "timeStep", timeStep);
        SetFloat(*m, "simSpeed", simStrength);
    }
    // Strength 0 to 1 becomes 0 to 0.05 for the dye shader, so 0.5 gives 0.025.
    // ChangeColorDissipationStrength and ChangeColorDissipationBool repeat this mapping and must
    // stay in step with it.
    SetFloat(advectionColorMat, "dissipation", engine::Lerp(0.0f, 0.05f, colorDissipation));
    SetVector(advectionColorMat, "colorDissipateTo", engine::gpu::ToVector4(colorDissipateTo));
    SetTex(advectionColorTexMat, "dissipationTex", colorDissipationTextureSource);
    for (auto* m : {&advectionVelocityMat, &advectionVelocityTexMat}) {
        SetTex(*m, "velocityTexSource", velocityRenderTextureSource);
        SetTex(*m, "collisionTex", collisionDynamicRenderTextureSource);
        // Velocity is both the field that carries and the thing being carried, so the same texture
        // is bound twice.
        SetTex(*m, "targetTex", velocityRenderTextureSource);
        SetFloat(*m, "timeStep", timeStep);
        SetFloat(*m, "simSpeed", simStrength);
    }
    // This scale runs the other way from the dye's: strength 0 gives 1 and strength 1 gives 0.5,
    // so 0.2 gives 0.9. The two ranges cannot be exchanged.
    SetFloat(advectionVelocityMat, "dissipation", engine::Lerp(1.0f, 0.5f, velocityDissipation));
    SetTex(advectionVelocityTexMat, "dissipationTex", velocityDissipationTextureSource);
    SetTex(divergenceMat, "velocityTex", velocityRenderTextureSource);
    SetTex(divergenceMat, "collisionTex", collisionDynamicRenderTextureSource);
    SetFloat(divergenceMat, "rdx", fluidrdx);
    SetTex(jacobiRelaxMat, "pressureTex", pressureRenderTextureSource);
    SetTex(jacobiRelaxMat, "divergenceTex", divergenceRenderTextureSource);
    SetTex(jacobiRelaxMat, "collisionTex", collisionDynamicRenderTextureSource);
    SetFloat(jacobiRelaxMat, "rdx", fluidrdx);
    SetTex(gradientMat, "pressureTex", pressureRenderTextureSource);
    SetTex(gradientMat, "velocityTex", velocityRenderTextureSource);
    SetTex(gradientMat, "collisionTex", collisionDynamicRenderTextureSource);
    SetFloat(gradientMat, "rdx", fluidrdx);
    // The boundary pass works on the static collision buffer, so it takes that grid's spacing,
    // collisionrdx, rather than the fluid grid's.
    SetTex(boundaryOpMat, "targetTex", collisionStaticRenderTextureSource);
    SetVector(boundaryOpMat, "setColor", {0, 0, 0, 0});
    SetFloat(boundaryOpMat, "rdx", collisionrdx);
    SetTex(initializeCollisionToTextureMat, "initialTexture", startingCollisionTextureSource);
    SetTex(initializeToTextureMat, "initialTexture", startingColorTextureSource);
    SetVector(initializeVelToValueMat, "initialValue", {startingVelocity.x, startingVelocity.y, 0, 0});
    SetTex(initializeVelToTextureMat, "initialTexture", startingVelocityTextureSource);
    for (auto* m : {&setCollisionMat, &setCollision4Mat, &setCollision8Mat}) {
        SetTex(*m, "tempStorageBuffer", tempStorageBufferTexture);
        SetFloat(*m, "halfStorageRDX", halfStorageRDX);
    }
    // Dynamic is the resting binding of the obstacle materials; UpdateStaticCollision switches
    // them away for its own passes and then back.
    SetCollisionTarget(collisionDynamicRenderTextureSource);
}

// Points the obstacle materials at the buffer they build on. It should be the same buffer that is
// handed to PassBuffer as the source, so that new obstacles are added to the ones already there.
void FluidSimScript::SetCollisionTarget(const std::shared_ptr<RenderTexture>& target) {
    for (auto* m : {&setCollisionMat, &setCollision4Mat, &setCollision8Mat, &setCollisionTexMat})
        SetTex(*m, "collisionTex", target);
}

// ------------------------------------------------------------------ GPU step

void FluidSimScript::UpdateFluid() {
    if (!setUp_ || !useGpuMethod) return;
    // Runs before the first pass so that the passes below work with refreshed values.
    RefreshCaches();
    // Dye moves first, while the velocity buffer still holds the last step's result; the next pass
    // overwrites that buffer.
    PassBuffer(fluidRenderTextureSource, fluidRenderTextureDestination,
               useColorDissipationTexture ? advectionColorTexMat.get() : advectionColorMat.get());
    PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination,
               useVelocityDissipationTexture ? advectionVelocityTexMat.get() : advectionVelocityMat.get());
    // Measured on the advected velocity, which is the field the gradient pass then corrects.
    // Taking it before the velocity pass would solve the pressure for a field that no longer
    // exists.
    PassBuffer(divergenceRenderTextureSource, divergenceRenderTextureDestination, divergenceMat.get());
    // The relaxation starts from zero each step, so no pressure carries over from the step before.
    FillValue(pressureRenderTextureSource, pressureRenderTextureDestination, {0, 0, 0, 0});
    // Each sweep reads the sweep before it through the copied-back source, so the sweeps cannot be
    // merged. One sweep costs two blits: 20 iterations make 40. With 0 iterations the pressure
    // stays zero.
    for (int i = 0; i < pressureIteration; ++i)
        PassBuffer(pressureRenderTextureSource, pressureRenderTextureDestination, jacobiRelaxMat.get());
    PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, gradientMat.get());
    // Actors act after the solve, so what they add is first carried along by the next step. A kind
    // that is not synced is skipped here and runs on its own timer, set up by the SetSync methods.
    if (updateColorWithFluidHidden) UpdateColorActors();
    if (updateImpulseWithFluidHidden) UpdateImpulseActors();
    if (updateCollisionWithFluidHidden) UpdateDynamicCollision();
}

// ------------------------------------------------------------------ GPU actor passes

bool FluidSimScript::PlaceActorGpu(const fluidInfluenceClass& r, float size, GpuPlacement& out) {
    // A true result also promises that myTransform is set; the actor passes use it afterwards
    // without testing it again.
    if (myTransform == nullptr || !CullActor(r, size)) return false;
    const float bx = myBoundsSize.x, bz = myBoundsSize.z;
    // The negated tests reject NaN along with zero, and the divisions below need both bounds
    // usable. The warning is given once, since this would otherwise repeat for each actor on each
    // update.
    if (!(std::fabs(bx) > 0.0f) || !(std::fabs(bz) > 0.0f) || !std::isfinite(bx) || !std::isfinite(bz)) {
        if (!zeroBoundsWarned_) {
            zeroBoundsWarned_ = true;
            engine::Log::Warning("FluidSim skipped an influence actor because the fluid surface has zero bounds.");
        }
        return false;
    }
    out.local = engine::gpu::InverseTransformPoint(*myTransform, engine::gpu::WorldPosition(*r.transform()));
    // Maps the surface position to texture coordinates, which run against the local axes: the
    // centre gives 0.5, a scaled x of +bx gives 0 and -bx gives 1. With bx = 5 and a scaled x of
    // 2.5, u = (1 - 0.5) * 0.5 = 0.25.
    out.u = (1.0f - myTransformLocalScale.x * out.local.x / bx) * 0.5f;
    out.v = (1.0f - myTransformLocalScale.z * out.local.z / bz) * 0.5f;
    // The size is put on the same scale as u, measured along x only; bz plays no part.
    out.s = ScaledSize(r, size) / bx * 0.5f;
    // Very large positions can still overflow, so a result that is not finite drops the actor
    // instead of reaching a shader.
    return std::isfinite(out.u) && std::isfinite(out.v) && std::isfinite(out.s);
}

// Stores one actor as a column of three texels in a row-major grid 16 wide: slot 3 fills entries
// 3, 19 and 35. Row 0 is the position, row 2 starts with the size, and row 1 depends on the kind
// of actor.
void FluidSimScript::WriteSlot(int slot, Color32 row0, Color32 row1, Color32 row2) {
    tempStorageArray[static_cast<size_t>(slot)] = row0;
    tempStorageArray[static_cast<size_t>(16 + slot)] = row1;
    tempStorageArray[static_cast<size_t>(32 + slot)] = row2;
}

// Uploads the pending slots and runs one pass through the material that fits their number.
void FluidSimScript::FlushBatch(int& counter, Material* m4, Material* m8, Material* m16,
                                std::shared_ptr<RenderTexture>& source, std::shared_ptr<RenderTexture>& destination) {
    // The dye, velocity and collision passes keep separate counters but fill the same
    // tempStorageArray. Each pass therefore has to flush before it returns, or the next kind would
    // overwrite its waiting slots.
    if (counter <= 0) return;
    // Unfilled slots still hold bytes from earlier batches. They are blanked because the chosen
    // material covers more slots than may be pending: with 5 pending, the 8-slot material runs and
    // slots 5 to 7 must add nothing.
    for (int slot = counter; slot < 16; ++slot) WriteSlot(slot, {}, {}, {});
    tempStorageBufferTexture->SetPixels32(tempStorageArray);
    tempStorageBufferTexture->Apply();
    Material* m = counter <= 4 ? m4 : (counter <= 8 ? m8 : m16);
    PassBuffer(source, destination, m);
    // The counter is the caller's own, passed by reference, so resetting it lets the caller's loop
    // go on filling from slot 0. It is reset even when the material is missing and the pass did
    // not run.
    counter = 0;
}

void FluidSimScript::SetTextureRotation(const fluidInfluenceClass& r, float size) {
    const Vector3 actorForward = engine::gpu::TransformDirection(*r.transform(), {0, 0, 1});
    const Vector3 hostForward = engine::gpu::TransformDirection(*myTransform, {0, 0, 1});
    const Vector3 hostRight = engine::gpu::TransformDirection(*myTransform, {1, 0, 0});
    const float la = actorForward.Magnitude(), lh = hostForward.Magnitude();
    float angle = 0.0f;
    if (la > 0.0f && lh > 0.0f) {
        // Rounding can push the cosine slightly past 1, where acos returns NaN, so it is clamped.
        // A zero-length direction skips this block and leaves the angle at 0.
        const float c = std::clamp(engine::gpu::Dot(actorForward, hostForward) / (la * lh), -1.0f, 1.0f);
        angle = std::acos(c) * 57.29578f;
    }
    // acos yields 0 to 180 degrees without a side, so the surface's right axis supplies the sign.
    // An actor facing directly left has a cosine of 0, which gives 90, and a negative dot product
    // here, which makes it -90.
    if (engine::gpu::Dot(actorForward, hostRight) < 0.0f) angle = -angle;
    textureRotationAngle = angle;
    textureRotationQuaternion = engine::gpu::Quaternion::AngleAxis(angle, {0, 0, 1});
    const float s = ScaledSize(r, size);
    // A zero or non-finite size gives a scale of 0 instead of an infinity in the matrix.
    auto inv = [](float v) { return v != 0.0f && std::isfinite(v) ? 1.0f / v : 0.0f; };
    // The scale is the inverse of the actor's share of the surface, so a larger actor gets a
    // smaller factor. With s = 2 and a bound of 10, 1.8 * 2 / 10 = 0.36 and the factor is about
    // 2.78.
    textureRotationMatrix = engine::gpu::Matrix4x4::TRS(
        {0, 0, 0}, textureRotationQuaternion, {inv(1.8f * s / myBoundsSize.x), inv(1.8f * s / myBoundsSize.z), 0});
}

// Adds the static actors on top of whatever the static buffer already holds; it does not clear
// first. RecreateStaticCollisionBuffer clears and draws the boundary before calling it.
void FluidSimScript::UpdateStaticCollision() {
    if (!setUp_ || !useGpuMethod) return;
    FetchLists();
    SetCollisionTarget(collisionStaticRenderTextureSource);
    const FluidSimConnector* connector = fluidConnectorScript.get();
    // The static count lives in the connector, not in this object, so without a connector no actor
    // is drawn. The copy at the end still runs. The clamp guards against a count that does not fit
    // the list held here.
    const int count = (connector && fluidActorStaticArray)
                          ? std::clamp(connector->staticArrayCount, 0, static_cast<int>(fluidActorStaticArray->size()))
                          : 0;
    for (int k = 0; k < count; ++k) {
        const auto& record = (*fluidActorStaticArray)[static_cast<size_t>(k)];
        if (!record) {
            // An empty entry only marks the lists for renewal; the renewal waits until after the
            // loop, so the list is not changed while it is being walked.
            updateInfluenceArray = true;
            continue;
        }
        if (!record->transform() || !record->staticCollision) continue;
        GpuPlacement p;
        if (!PlaceActorGpu(*record, record->collisionSize, p)) continue;
        // A masked actor cannot share a batch, as its texture and matrix belong to one pass. It is
        // drawn at once while plain actors wait in their slots, so it can land before plain actors
        // that precede it in the list.
        if (record->useCollisionMaskTexture && record->collisionMaskTexture) {
            if (!setCollisionTexMat) continue;
            setCollisionTexMat->SetVector("textureData", {p.u, p.v, 0, 0});
            setCollisionTexMat->SetFloat("collisionStrength", record->collisionStrength);
            setCollisionTexMat->SetTexture("collisionTexMask", record->collisionMaskTexture);
            SetTextureRotation(*record, record->collisionSize);
            setCollisionTexMat->SetMatrix("rotationMatrix", textureRotationMatrix);
            PassBuffer(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination,
                       setCollisionTexMat.get());
            continue;
        }
        const Color32 eu = EncodeFloatRG(p.u), ev = EncodeFloatRG(p.v), es = EncodeFloatRG(p.s);
        // The 127, 127 pair means no movement. The dynamic pass encodes a velocity of 0 as (0 + 5)
        // / 10 = 0.5, which Byte turns into the same 127.
        WriteSlot(tempCollisionStorageCounter, {eu.r, eu.g, ev.r, ev.g}, {127, 127, 0, 0},
                  {es.r, es.g, Byte(record->collisionFalloff), Byte(record->collisionStrength)});
        blitCollisionShader = true;
        // Slot 15 is the last one, so a full batch is drawn here before the next WriteSlot could
        // run past its row.
        if (++tempCollisionStorageCounter == 16)
            FlushBatch(tempCollisionStorageCounter, setCollision4Mat.get(), setCollision8Mat.get(), setCollisionMat.get(),
                       collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination);
    }
    // Draws the remainder. When the loop ended exactly on a full batch, the counter is 0 and this
    // does nothing.
    FlushBatch(tempCollisionStorageCounter, setCollision4Mat.get(), setCollision8Mat.get(), setCollisionMat.get(),
               collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination);
    blitCollisionShader = false;
    // The solver reads the dynamic buffer, and UpdateDynamicCollision copies the static one only
    // when it has actors. Without this copy, a scene with no dynamic actors would not see its
    // static obstacles.
    Graphics::Blit(collisionStaticRenderTextureSource, collisionDynamicRenderTextureSource.get());
    // Back to the resting binding; the dynamic pass does not set the target itself.
    SetCollisionTarget(collisionDynamicRenderTextureSource);
    RefreshListsIfMarked();
}

void FluidSimScript::UpdateDynamicCollision() {
    if (!setUp_ || !useGpuMethod || !fluidActorDynamicArray) return;
    const float now = static_cast<float>(engine::Time::time());
    const int count = std::clamp(dynamicInputArrayLength, 0, static_cast<int>(fluidActorDynamicArray->size()));
    // Starting again from the static obstacles wipes the shapes of the last update. Drawing over
    // the old picture would leave a trail behind each moving actor.
    if (count > 0) Graphics::Blit(collisionStaticRenderTextureSource, collisionDynamicRenderTextureSource.get());
    ForEachDynamicActor(count, &fluidInfluenceClass::dynamicCollision, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        GpuPlacement p;
        if (!PlaceActorGpu(*record, record->collisionSize, p)) return;
        Vector2 ov{0, 0};
        // Movement is taken only from a position less than half a second old. An actor that was
        // culled or inactive for longer would otherwise appear to have covered the whole gap in
        // one update.
        if (now - record->lastFrameTime < 0.5f) {
            // The earlier position is kept in world space and converted with the surface's present
            // transform, as the current one was. Moving the surface alone therefore gives a
            // resting actor no velocity.
            const Vector3 last = engine::gpu::InverseTransformPoint(*myTransform, record->lastFramePosition);
            // Last minus present, because the texture axes run against the local ones. Going from
            // x = 1.0 to 0.8 with a multiplier of 10 gives +2, and u grows as well. This is
            // distance per update, not divided by the elapsed time.
            const Vector3 m = (last - p.local) * record->moveVelocityMultiplier;
            ov = {m.x, m.z};
            if (!std::isfinite(ov.x) || !std::isfinite(ov.y)) ov = {0, 0};
        }
        if (record->useCollisionMaskTexture && record->collisionMaskTexture) {
            if (setCollisionTexMat) {
                setCollisionTexMat->SetVector("textureData", {p.u, p.v, ov.x, ov.y});
                setCollisionTexMat->SetFloat("collisionStrength", record->collisionStrength);
                setCollisionTexMat->SetTexture("collisionTexMask", record->collisionMaskTexture);
                SetTextureRotation(*record, record->collisionSize);
                setCollisionTexMat->SetMatrix("rotationMatrix", textureRotationMatrix);
                PassBuffer(collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination,
                           setCollisionTexMat.get());
            }
        } else {
            const Color32 eu = EncodeFloatRG(p.u), ev = EncodeFloatRG(p.v), es = EncodeFloatRG(p.s);
            // Velocity is packed as -5 to 5 onto 0 to 1: 2 becomes 0.7 and then byte 178. Faster
            // movement is held at the ends of that range, whereas the masked pass above receives
            // the unpacked value.
            WriteSlot(tempCollisionStorageCounter, {eu.r, eu.g, ev.r, ev.g},
                      {Byte(engine::Clamp01((ov.x + 5.0f) / 10.0f)), Byte(engine::Clamp01((ov.y + 5.0f) / 10.0f)), 0, 0},
                      {es.r, es.g, Byte(record->collisionFalloff), Byte(record->collisionStrength)});
            blitCollisionShader = true;
            if (++tempCollisionStorageCounter == 16)
                FlushBatch(tempCollisionStorageCounter, setCollision4Mat.get(), setCollision8Mat.get(),
                           setCollisionMat.get(), collisionDynamicRenderTextureSource,
                           collisionDynamicRenderTextureDestination);
        }
        // Stored after the velocity has been worked out, or the difference would be zero. An actor
        // that was not placed returns earlier, so its old position ages past the half-second
        // limit.
        record->lastFramePosition = engine::gpu::WorldPosition(*record->transform());
        record->lastFrameTime = now;
    });
    FlushBatch(tempCollisionStorageCounter, setCollision4Mat.get(), setCollision8Mat.get(), setCollisionMat.get(),
               collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination);
    blitCollisionShader = false;
    RefreshListsIfMarked();
}

void FluidSimScript::UpdateImpulseActors() {
    if (!setUp_ || !useGpuMethod || !fluidActorDynamicArray) return;
    const int count = std::clamp(dynamicInputArrayLength, 0, static_cast<int>(fluidActorDynamicArray->size()));
    ForEachDynamicActor(count, &fluidInfluenceClass::addVelocity, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        GpuPlacement p;
        if (!PlaceActorGpu(*record, record->velocitySize, p)) return;
        // Texture coordinates run against the surface's local axes, so the actor's backward
        // direction, taken into surface space, pushes the fluid the way the actor faces.
        const Vector3 back = engine::gpu::TransformDirection(*record->transform(), {0, 0, -1});
        const Vector3 d = engine::gpu::InverseTransformDirection(*myTransform, back);
        if (record->useVelocityMaskTexture && record->velocityMaskTexture) {
            if (impulseLocationVelTexMat) {
                // The mask pass receives the strength already multiplied into the direction as
                // plain floats, so it has neither the limits nor the rounding of the packed slots.
                impulseLocationVelTexMat->SetVector(
                    "textureData", {p.u, p.v, record->velocityStrength * d.x, record->velocityStrength * d.z});
                impulseLocationVelTexMat->SetTexture("velocityTexMask", record->velocityMaskTexture);
                SetTextureRotation(*record, record->velocitySize);
                impulseLocationVelTexMat->SetMatrix("rotationMatrix", textureRotationMatrix);
                PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, impulseLocationVelTexMat.get());
            }
            return;
        }
        const Color32 eu = EncodeFloatRG(p.u), ev = EncodeFloatRG(p.v), es = EncodeFloatRG(p.s);
        // The two-byte encoding holds 0 to 0.9999, so in a batched slot a strength of 2 acts like
        // 0.9999 and a negative one like 0.
        const Color32 strength = EncodeFloatRG(record->velocityStrength);
        // Row 1 carries the strength in two bytes, then the direction packed as -5 to 5: d.x = 1
        // gives 0.6 and byte 153, and no push gives 127. Byte clamps by itself, so no Clamp01 is
        // needed here.
        WriteSlot(tempVelStorageCounter, {eu.r, eu.g, ev.r, ev.g},
                  {strength.r, strength.g, Byte((d.x + 5.0f) / 10.0f), Byte((d.z + 5.0f) / 10.0f)},
                  {es.r, es.g, Byte(record->velocityFalloff), 0});
        blitVelShader = true;
        if (++tempVelStorageCounter == 16)
            FlushBatch(tempVelStorageCounter, impulseLocationVel4Mat.get(), impulseLocationVel8Mat.get(),
                       impulseLocationVelMat.get(), velocityRenderTextureSource, velocityRenderTextureDestination);
    });
    // Must happen before UpdateDynamicCollision or another pass writes its own slots into the
    // shared array.
    FlushBatch(tempVelStorageCounter, impulseLocationVel4Mat.get(), impulseLocationVel8Mat.get(),
               impulseLocationVelMat.get(), velocityRenderTextureSource, velocityRenderTextureDestination);
    blitVelShader = false;
    RefreshListsIfMarked();
}

void FluidSimScript::UpdateColorActors() {
    if (!setUp_ || !useGpuMethod || !fluidActorDynamicArray) return;
    const int count = std::clamp(dynamicInputArrayLength, 0, static_cast<int>(fluidActorDynamicArray->size()));
    ForEachDynamicActor(count, &fluidInfluenceClass::addColor, [&](const std::shared_ptr<fluidInfluenceClass>& record) {
        GpuPlacement p;
        if (!PlaceActorGpu(*record, record->colorSize, p)) return;
        if (record->useColorMaskTexture && record->colorMaskTexture) {
            if (impulseLocationTexMat) {
                // Of the actor's colour, just the alpha goes to the mask pass; the mask texture is
                // bound separately.
                impulseLocationTexMat->SetVector("textureData", {p.u, p.v, record->colorValue.a, 0});
                impulseLocationTexMat->SetTexture("colorTexMask", record->colorMaskTexture);
                SetTextureRotation(*record, record->colorSize);
                impulseLocationTexMat->SetMatrix("rotationMatrix", textureRotationMatrix);
                PassBuffer(fluidRenderTextureSource, fluidRenderTextureDestination, impulseLocationTexMat.get());
            }
            return;
        }
        const Color32 eu = EncodeFloatRG(p.u), ev = EncodeFloatRG(p.v), es = EncodeFloatRG(p.s);
        const Color& c = record->colorValue;
        // The colour is cut to 0 to 1 per channel, so a brighter value of 2 is stored as 255, the
        // same as 1.
        WriteSlot(tempColorStorageCounter, {eu.r, eu.g, ev.r, ev.g}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                  {es.r, es.g, Byte(record->colorFalloff), 40});
        blitColorShader = true;
        if (++tempColorStorageCounter == 16)
            FlushBatch(tempColorStorageCounter, impulseLocation4Mat.get(), impulseLocation8Mat.get(),
                       impulseLocationMat.get(), fluidRenderTextureSource, fluidRenderTextureDestination);
    });
    // Leaves the shared slots free for the impulse pass, which follows this one in a synced step.
    FlushBatch(tempColorStorageCounter, impulseLocation4Mat.get(), impulseLocation8Mat.get(), impulseLocationMat.get(),
               fluidRenderTextureSource, fluidRenderTextureDestination);
    blitColorShader = false;
    RefreshListsIfMarked();
}

// ------------------------------------------------------------------ control, both paths

void FluidSimScript::ChangeSimStrength(float value) {
    // JoinStepFree comes first here and in the other controls, ahead of any change to the fields;
    // new controls should keep that order.
    JoinStepFree();
    simStrength = value;
    // A material holds its own copy of the value, so changing the field alone would not reach
    // these shaders. Both the plain and the texture-driven variants are set, since either may be
    // the one in use.
    for (auto* m : {&advectionColorMat, &advectionColorTexMat, &advectionVelocityMat, &advectionVelocityTexMat})
        SetFloat(*m, "simSpeed", value);
}

void FluidSimScript::ChangeColorDissipationStrength(float value) {
    JoinStepFree();
    // While dissipation is off, the new strength is dropped and not remembered: switching it on
    // later brings back the earlier value.
    if (!useColorDissipation) {
        engine::Log::Warning(
            "Fluid Color dissipation is currently disabled. To see color dissipation, make sure it is enabled.");
        return;
    }
    // Both copies are set so that a later off and on returns to this strength.
    oldColorDissipation = colorDissipation = value;
    SetFloat(advectionColorMat, "dissipation", engine::Lerp(0.0f, 0.05f, value));
}

void FluidSimScript::ChangeColorDissipateTo(Color c) {
    JoinStepFree();
    colorDissipateTo = c;
    SetVector(advectionColorMat, "colorDissipateTo", engine::gpu::ToVector4(c));
}

// Turning it off sets the strength aside and runs with 0; turning it on brings it back. A strength
// of 0.4 becomes 0 in the shader while off, and 0.02 again once on.
void FluidSimScript::ChangeColorDissipationBool(bool on) {
    JoinStepFree();
    useColorDissipation = on;
    if (on) {
        colorDissipation = oldColorDissipation;
    } else {
        oldColorDissipation = colorDissipation;
        colorDissipation = 0.0f;
    }
    SetFloat(advectionColorMat, "dissipation", engine::Lerp(0.0f, 0.05f, colorDissipation));
}

void FluidSimScript::ChangeVelocityDissipationStrength(float value) {
    JoinStepFree();
    if (!useVelocityDissipation) {
        engine::Log::Warning(
            "Fluid Velocity dissipation is currently disabled. To see velocity dissipation, make sure it is enabled.");
        return;
    }
    // As with the dye, the saved copy follows the live one so that the switch below can restore
    // it.
    oldVelocityDissipation = velocityDissipation = value;
    SetFloat(advectionVelocityMat, "dissipation", engine::Lerp(1.0f, 0.5f, value));
}

void FluidSimScript::ChangeVelocityDissipationBool(bool on) {
    JoinStepFree();
    useVelocityDissipation = on;
    if (on) {
        velocityDissipation = oldVelocityDissipation;
    } else {
        oldVelocityDissipation = velocityDissipation;
        velocityDissipation = 0.0f;
    }
    // With dissipation off the strength is 0, which this scale turns into 1, not 0. A strength of
    // 0.4 gives 0.8.
    SetFloat(advectionVelocityMat, "dissipation", engine::Lerp(1.0f, 0.5f, velocityDissipation));
}

void FluidSimScript::SetFluidUpdateFPS(int fps) {
    JoinStepFree();
    fluidUpdateFPS = fps;
    const char* name = useGpuMethod ? "UpdateFluid" : "UpdateFluidFree";
    // The running timer is removed first, so a new rate replaces it instead of adding a second
    // one. The name must match the one given to InvokeRepeating below, or the cancel would miss
    // it.
    CancelInvoke(name);
    // A rate of 0 or less leaves the timer off, which stops the simulation until a positive rate
    // is set.
    if (fps <= 0) return;
    // At 50 a second this repeats every 0.02 s, starting at once. timeStep is not changed here, so
    // a higher rate also makes the fluid evolve faster.
    if (useGpuMethod) InvokeRepeating(name, 0.0f, 1.0f / fps, [this] { UpdateFluid(); });
    else InvokeRepeating(name, 0.0f, 1.0f / fps, [this] { UpdateFluidFree(); });
}

void FluidSimScript::SetImpulseUpdateFPS(int fps) {
    JoinStepFree();
    // The rate is kept even when the call ends in the warning, and takes effect once impulses are
    // taken off sync.
    impulseUpdateFPS = fps;
    if (updateImpulseWithFluidHidden) {
        engine::Log::Warning(
            "Impulse Update is currently synced with Fluid update; to use SetImpulseUpdateFPS you need to turn off "
            "impulse sync with fluid first.  Try using SetSyncImpulseWithFluid(boolean) first.");
        return;
    }
    // Already unsynced at this point; the call is repeated because it cancels the old timer and
    // starts one at the new rate.
    SetSyncImpulseWithFluid(false);
}

void FluidSimScript::SetColorUpdateFPS(int fps) {
    JoinStepFree();
    colorUpdateFPS = fps;
    if (updateColorWithFluidHidden) {
        engine::Log::Warning(
            "Color Update is currently synced with Fluid update; to use SetColorUpdateFPS you need to turn off color "
            "sync with fluid first.  Try using SetSyncColorWithFluid(boolean) first.");
        return;
    }
    // Restarts the separate dye timer so that it picks up the new rate.
    SetSyncColorWithFluid(false);
}

void FluidSimScript::SetCollisionUpdateFPS(int fps) {
    JoinStepFree();
    collisionUpdateFPS = fps;
    // Passes the present sync state back in, so unlike the impulse and colour setters it gives no
    // warning. When synced, the rate is just stored; when not, the timer restarts with it.
    SetSyncCollisionWithFluid(updateCollisionWithFluidHidden);
}

void FluidSimScript::SetSyncCollisionWithFluid(bool on) {
    JoinStepFree();
    // UpdateFluid tests the Hidden flag, so setting it hands the collision update to the fluid
    // step.
    updateCollisionWithFluid = updateCollisionWithFluidHidden = on;
    const char* name = useGpuMethod ? "UpdateDynamicCollision" : "UpdateDynamicCollisionFree";
    CancelInvoke(name);
    // When synced, no timer may remain, or the update would run twice. When unsynced with a rate
    // of 0 or less, neither the step nor a timer runs it.
    if (on || collisionUpdateFPS <= 0) return;
    if (useGpuMethod) InvokeRepeating(name, 0.1f, 1.0f / collisionUpdateFPS, [this] { UpdateDynamicCollision(); });
    else InvokeRepeating(name, 0.1f, 1.0f / collisionUpdateFPS, [this] { UpdateDynamicCollisionFree(); });
}

void FluidSimScript::SetSyncImpulseWithFluid(bool on) {
    JoinStepFree();
    updateImpulseWithFluid = updateImpulseWithFluidHidden = on;
    const char* name = useGpuMethod ? "UpdateImpulseActors" : "UpdateImpulseActorsFree";
    CancelInvoke(name);
    if (on || impulseUpdateFPS <= 0) return;
    // The first run comes 0.1 s later, while the fluid's own timer starts without delay.
    if (useGpuMethod) InvokeRepeating(name, 0.1f, 1.0f / impulseUpdateFPS, [this] { UpdateImpulseActors(); });
    else InvokeRepeating(name, 0.1f, 1.0f / impulseUpdateFPS, [this] { UpdateImpulseActorsFree(); });
}

void FluidSimScript::SetSyncColorWithFluid(bool on) {
    JoinStepFree();
    // The public flag and the Hidden one are written together so that they cannot disagree after
    // this call.
    updateColorWithFluid = updateColorWithFluidHidden = on;
    const char* name = useGpuMethod ? "UpdateColorActors" : "UpdateColorActorsFree";
    CancelInvoke(name);
    if (on || colorUpdateFPS <= 0) return;
    if (useGpuMethod) InvokeRepeating(name, 0.1f, 1.0f / colorUpdateFPS, [this] { UpdateColorActors(); });
    else InvokeRepeating(name, 0.1f, 1.0f / colorUpdateFPS, [this] { UpdateColorActorsFree(); });
}

// ------------------------------------------------------------------ clears, both paths

void FluidSimScript::ClearAllDynamicBuffers() {
    JoinStepFree();
    // Before set-up there are no buffers to clear, so the call does nothing and is not repeated
    // later.
    if (!setUp_) return;
    if (useGpuMethod) {
        FillValue(fluidRenderTextureSource, fluidRenderTextureDestination, {0, 0, 0, 0});
        FillValue(velocityRenderTextureSource, velocityRenderTextureDestination, {0, 0, 0, 0});
        // Dynamic collision goes back to empty, not to the static obstacles. The static buffer is
        // left as it is, and its obstacles return with the next copy from it.
        FillValue(collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination, {0, 0, 1, 0});
        FillValue(divergenceRenderTextureSource, divergenceRenderTextureDestination, {0, 0, 0, 0});
        FillValue(pressureRenderTextureSource, pressureRenderTextureDestination, {0, 0, 0, 0});
        return;
    }
    clearColorToValueMatFree(Color(0, 0, 0, 0));
    clearVelocityToValueMatFree({0, 0});
    clearDynamicCollisionToValueMatFree();
    clearDivergenceToValueMatFree();
    clearPressureToValueMatFree();
}

void FluidSimScript::ClearColorBuffer(Color c) {
    JoinStepFree();
    if (!setUp_) return;
    if (useGpuMethod) FillValue(fluidRenderTextureSource, fluidRenderTextureDestination, {c.r, c.g, c.b, c.a});
    else clearColorToValueMatFree(c);
}

void FluidSimScript::ClearVelocityBuffer(Vector2 v) {
    JoinStepFree();
    if (!setUp_) return;
    if (useGpuMethod) {
        // Velocity has its own fill material, so the value stays apart from the one FillValue
        // sets. It remains in the material after the pass, which is why it is set on each use.
        SetVector(initializeVelToValueMat, "initialValue", {v.x, v.y, 0, 0});
        PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, initializeVelToValueMat.get());
    } else {
        clearVelocityToValueMatFree(v);
    }
}

void FluidSimScript::ClearColorBufferToTexture(const std::shared_ptr<Texture2D>& texture) {
    JoinStepFree();
    // Without a texture there is nothing to clear to, on either path.
    if (!setUp_ || !texture) return;
    if (useGpuMethod) {
        // Replaces the starting texture bound earlier; InitialGpuFills binds its own again before
        // using this material.
        SetTex(initializeToTextureMat, "initialTexture", texture);
        PassBuffer(fluidRenderTextureSource, fluidRenderTextureDestination, initializeToTextureMat.get());
    } else {
        initializeToTextureMatFree(texture);
    }
}

void FluidSimScript::ClearVelocityBufferToTexture(const std::shared_ptr<Texture2D>& texture) {
    JoinStepFree();
    // Checked ahead of the set-up test, so a missing texture is reported even before the buffers
    // exist. The dye version returns silently instead.
    if (!texture) {
        engine::Log::Error(
            "ClearVelocityBufferToTexture() was called without supplying a velocityTexture to the function.  The Fluid "
            "Velocity buffer has not been cleared to the texture value.");
        return;
    }
    if (!setUp_) return;
    if (useGpuMethod) {
        SetTex(initializeVelToTextureMat, "initialTexture", texture);
        PassBuffer(velocityRenderTextureSource, velocityRenderTextureDestination, initializeVelToTextureMat.get());
    } else {
        initializeVelToTextureMatFree(texture);
    }
}

void FluidSimScript::ClearDynamicCollisionBuffer() {
    JoinStepFree();
    if (!setUp_) return;
    if (useGpuMethod) FillValue(collisionDynamicRenderTextureSource, collisionDynamicRenderTextureDestination, {0, 0, 1, 0});
    else clearDynamicCollisionToValueMatFree();
}

void FluidSimScript::ClearStaticCollisionBuffer() {
    JoinStepFree();
    if (!setUp_) return;
    // Clears the static buffer alone. The dynamic one, which the solver reads, keeps the old
    // obstacles until the next copy.
    if (useGpuMethod) FillValue(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination, {0, 0, 1, 0});
    else clearStaticCollisionToValueMatFree();
}

void FluidSimScript::RecreateStaticCollisionBuffer(bool applyBoundaryCollision) {
    JoinStepFree();
    if (!setUp_) return;
    if (FluidSimConnector* c = fluidConnectorScript.get()) {
        // The sort runs about a quarter of a second later, so the lists handed over on the next
        // line still show the last finished sort. An actor added just now can be missing from this
        // rebuild.
        c->SortActorArray();
        c->GetActorArrayUpdate(this);
    }
    if (useGpuMethod) {
        // Clear, boundary, then actors. UpdateStaticCollision has to come last because it ends by
        // copying the finished buffer into the dynamic one, and anything drawn later would miss
        // that copy.
        FillValue(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination, {0, 0, 1, 0});
        if (applyBoundaryCollision)
            PassBuffer(collisionStaticRenderTextureSource, collisionStaticRenderTextureDestination, boundaryOpMat.get());
        UpdateStaticCollision();
        return;
    }
    // The same order on the CPU grids: clear, starting values, boundary, actors. The clear would
    // wipe anything written ahead of it.
    clearStaticCollisionToValueMatFree();
    initializeCollisionToValueMatFree();
    if (applyBoundaryCollision) boundaryOpMatFree(true);
    UpdateStaticCollisionFree();
}
