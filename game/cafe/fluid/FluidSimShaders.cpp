/*
 * Computes the passes of a grid fluid on the CPU, one destination texel per kernel call: fills,
 * the solver steps, and the stamping of actors into the dye, velocity and collision textures. A
 * kernel keeps nothing between texels; its input comes from the material by number, which is the
 * property's position in the list given at registration, so list and kernel must change together.
 * Velocity lies in x and y, pressure and divergence in x. A collision texel holds openness in z,
 * near 1 for fluid and near 0 for solid, and the obstacle's velocity in x and y. The caller
 * decides the order of the passes.
 */
#include "game/cafe/fluid/FluidSimShaders.h"

#include <algorithm>
#include <cmath>

#include "engine/gpu/Material.h"

using engine::gpu::FilterMode;
using engine::gpu::Material;
using engine::gpu::Matrix4x4;
using engine::gpu::Shader;
using engine::gpu::TexelInput;
using engine::gpu::Texture;
using engine::gpu::Vector2;
using engine::gpu::Vector4;

namespace {

// The texel of `tex` under the destination texel (resampled when the sizes differ).
Vector4 Read(const Texture* tex, const TexelInput& t) {
    if (tex == nullptr) return {};
    // At equal size the texel is fetched directly, so a copy pass keeps values exactly instead of
    // filtering them.
    if (tex->width() == t.width && tex->height() == t.height) return tex->Texel(t.x, t.y);
    return tex->Sample(t.uv);
}

// A neighbour of the destination texel, clamped to the grid's own rows and columns.
Vector4 ReadAt(const Texture* tex, int x, int y, const TexelInput& t) {
    if (tex == nullptr) return {};
    // Clamping repeats the edge: a read at x = -1 returns column 0, so differences across the
    // border see no jump.
    x = std::clamp(x, 0, t.width - 1);
    y = std::clamp(y, 0, t.height - 1);
    if (tex->width() == t.width && tex->height() == t.height) return tex->Texel(x, y);
    // The half moves the coordinate to the texel's centre: column 3 of 8 gives 3.5 / 8 = 0.4375.
    return tex->Sample({(x + 0.5f) / t.width, (y + 0.5f) / t.height});
}

// Takes fractional grid coordinates, where a whole number is a texel's centre, and blends between
// cells. The position is not clamped here; what lies outside the grid is up to Sample.
Vector4 SampleAtCell(const Texture* tex, float cx, float cy, const TexelInput& t) {
    if (tex == nullptr) return {};
    return tex->Sample({(cx + 0.5f) / t.width, (cy + 0.5f) / t.height}, FilterMode::Bilinear);
}

// ---- fills
Vector4 InitializeToValue(const Material& m, const TexelInput&) { return m.VectorAt(1); }

Vector4 InitializeToTexture(const Material& m, const TexelInput& t) {
    const Texture* tex = m.TextureAt(1);
    // Without an initial texture the pass copies _MainTex, so the field keeps its content.
    return tex ? tex->Sample(t.uv) : Read(m.TextureAt(0), t);
}

Vector4 InitializeVelToTexture(const Material& m, const TexelInput& t) {
    const Texture* tex = m.TextureAt(1);
    if (tex == nullptr) return Read(m.TextureAt(0), t);
    Vector4 c = tex->Sample(t.uv);
    // Maps the stored 0 to 1 range to -1 to 1, so mid-grey is rest: 0.5 gives 0 and 0.75 gives
    // 0.5.
    return {(c.x - 0.5f) * 2.0f, (c.y - 0.5f) * 2.0f, 0, 0};
}

Vector4 InitializeCollisionToTexture(const Material& m, const TexelInput& t) {
    const Texture* tex = m.TextureAt(1);
    if (tex == nullptr) return Read(m.TextureAt(0), t);
    // Only the openness comes from the texture; the obstacle velocity starts at zero.
    return {0, 0, tex->Sample(t.uv).z, 0};
}

Vector4 BoundaryOp(const Material& m, const TexelInput& t) {
    const bool border = t.x == 0 || t.y == 0 || t.x == t.width - 1 || t.y == t.height - 1;
    // The frame is one texel wide and takes setColor; every inner texel is copied.
    return border ? m.VectorAt(2) : Read(m.TextureAt(1), t);
}

// ---- solver
// props: _MainTex velocityTexSource targetTex collisionTex timeStep dissipation colorDissipateTo simSpeed
Vector4 AdvectionColorWith(const Material& m, const TexelInput& t, float dissipation, Vector4 to, int simSpeedIndex) {
    // Traces backwards: the flow at this cell tells where its content came from, and that place is
    // sampled. Each cell is written once and the result is a blend of existing values, not a
    // scatter to neighbours.
    const Vector4 v = Read(m.TextureAt(1), t);
    // Cells travelled per unit of velocity. With time step 0.02 and speed 1 the scale is 0.8, so a
    // velocity of 2 reads 1.6 cells upstream. The speed's index is a parameter because the two
    // colour passes have property lists of different length.
    const float scale = m.FloatAt(4) * 40.0f * m.FloatAt(simSpeedIndex);
    const Vector4 value = SampleAtCell(m.TextureAt(2), t.x - scale * v.x, t.y - scale * v.y, t);
    const float coll = Read(m.TextureAt(3), t).z;
    // The share moved towards the target colour in this step. A solid cell adds up to 0.01, so dye
    // under an obstacle fades too: dissipation 0.02 becomes 0.03 where openness is 0.
    const float c = std::clamp(dissipation + (1.0f - coll) * 0.01f, 0.0f, 1.0f);
    Vector4 out = value * (1.0f - c) + to * c;
    out.w = 1.0f;
    return out;
}

Vector4 AdvectionColor(const Material& m, const TexelInput& t) {
    return AdvectionColorWith(m, t, m.FloatAt(5), m.VectorAt(6), 7);
}

// props: _MainTex velocityTexSource targetTex collisionTex timeStep dissipationTex simSpeed
Vector4 AdvectionColorTex(const Material& m, const TexelInput& t) {
    const Texture* map = m.TextureAt(5);
    // The map's red sets the fade per texel, at most 0.05 a step for red 1; without a map only the
    // share from solid cells remains.
    const float d = map ? map->Sample(t.uv).x * 0.05f : 0.0f;
    return AdvectionColorWith(m, t, d, Vector4{}, 6);
}

// props: _MainTex velocityTexSource collisionTex targetTex timeStep dissipation simSpeed
Vector4 AdvectionVelocityWith(const Material& m, const TexelInput& t, float dissipation) {
    const Vector4 v = Read(m.TextureAt(1), t);
    const float scale = m.FloatAt(4) * 40.0f * m.FloatAt(6);
    // Unlike the colour passes, the collision texture is property 2 here and the advected one
    // property 3.
    const Vector4 value = SampleAtCell(m.TextureAt(3), t.x - scale * v.x, t.y - scale * v.y, t);
    const float coll = Read(m.TextureAt(2), t).z;
    // Dissipation is a factor kept, the reverse of the colour passes: 1 loses nothing and 0 stops
    // the flow. The openness factor stops the velocity inside solids.
    return {value.x * coll * dissipation, value.y * coll * dissipation, 0, 0};
}

Vector4 AdvectionVelocity(const Material& m, const TexelInput& t) { return AdvectionVelocityWith(m, t, m.FloatAt(5)); }

Vector4 AdvectionVelocityTex(const Material& m, const TexelInput& t) {
    const Texture* map = m.TextureAt(5);
    // Red 0 keeps the full velocity and red 1 halves it each step; a missing map acts like red 0.
    const float d = map ? engine::gpu::Lerp(1.0f, 0.5f, map->Sample(t.uv).x) : 1.0f;
    return AdvectionVelocityWith(m, t, d);
}

// props: _MainTex velocityTex collisionTex rdx
Vector4 Divergence(const Material& m, const TexelInput& t) {
    const Texture* vel = m.TextureAt(1);
    const Texture* coll = m.TextureAt(2);
    auto term = [&](int x, int y, bool ycomp) {
        // Velocity from a solid neighbour is weighted away by its openness. Without a collision
        // texture every cell counts as open.
        const float c = coll ? ReadAt(coll, x, y, t).z : 1.0f;
        const Vector4 v = ReadAt(vel, x, y, t);
        return c * (ycomp ? v.y : v.x);
    };
    const float vB = term(t.x, t.y - 1, true), vT = term(t.x, t.y + 1, true);
    const float vL = term(t.x - 1, t.y, false), vR = term(t.x + 1, t.y, false);
    // Central difference over two cells, hence the half: 1 on the right and -1 on the left, with
    // nothing vertical, gives 1, a net outflow.
    return {0.5f * ((vR - vL) + (vT - vB)), 0, 0, 0};
}

// props: _MainTex pressureTex divergenceTex collisionTex rdx
Vector4 JacobiRelax(const Material& m, const TexelInput& t) {
    // One relaxation step: the new pressure is the mean of the four neighbours less a quarter of
    // the divergence. Four neighbours at 1 and a divergence of 0.4 give 0.9. The pass has to be
    // repeated with its output fed back as pressureTex to approach the solution.
    const Texture* p = m.TextureAt(1);
    const float pL = ReadAt(p, t.x - 1, t.y, t).x, pR = ReadAt(p, t.x + 1, t.y, t).x;
    const float pB = ReadAt(p, t.x, t.y - 1, t).x, pT = ReadAt(p, t.x, t.y + 1, t).x;
    const float d = Read(m.TextureAt(2), t).x;
    return {0.25f * (pL + pR + pB + pT - d), 0, 0, 0};
}

// props: _MainTex pressureTex velocityTex collisionTex rdx
Vector4 Gradient(const Material& m, const TexelInput& t) {
    const Texture* p = m.TextureAt(1);
    const Texture* coll = m.TextureAt(3);
    const float pC = Read(p, t).x;
    float pL = ReadAt(p, t.x - 1, t.y, t).x, pR = ReadAt(p, t.x + 1, t.y, t).x;
    float pB = ReadAt(p, t.x, t.y - 1, t).x, pT = ReadAt(p, t.x, t.y + 1, t).x;
    const Vector4 cB = ReadAt(coll, t.x, t.y - 1, t), cT = ReadAt(coll, t.x, t.y + 1, t);
    const Vector4 cL = ReadAt(coll, t.x - 1, t.y, t), cR = ReadAt(coll, t.x + 1, t.y, t);
    // While mx and my are 1 the pressure difference is subtracted from the velocity; a factor of 0
    // drops that component and leaves ox or oy alone.
    float mx = 1, my = 1, ox = 0, oy = 0;
    // Without a collision texture the neighbour reads say nothing about walls, so the tests must
    // be skipped.
    if (coll) {
        if (cB.z < 0.5f) { ox = cT.x; pB = pC; mx = 0; }
        if (cT.z < 0.5f) { ox = cB.x; pT = pC; mx = 0; }
        if (cL.z < 0.5f) { oy = cL.y; pL = pC; my = 0; }
        if (cR.z < 0.5f) { oy = cR.y; pR = pC; my = 0; }
    }
    const Vector4 v = Read(m.TextureAt(2), t);
    return {ox + mx * (v.x - (pR - pL)), oy + my * (v.y - (pT - pB)), 0, 0};
}

// ---- batched actors: one slot per column of the 16 x 4 storage, rows 0 to 2
struct Slot {
    // Decoded centre in grid coordinates, radius in the same units, and the steepness of the edge.
    float u, v, S, F;
    Vector4 row1;
    Vector4 row2;
    bool empty;
};

Slot ReadSlot(const Texture* storage, float half, int slot) {
    Slot s{};
    if (storage == nullptr) {
        s.empty = true;
        return s;
    }
    // Centre of the slot's column, given half a column's width: with 16 columns half is 1/32, and
    // slot 3 reads at 7/32. Point filtering is needed because a value is split over two channels
    // and neighbouring columns belong to other actors.
    const float su = (2 * slot + 1) * half;
    const Vector4 r0 = storage->Sample({su, 0.125f}, FilterMode::Point);
    s.row1 = storage->Sample({su, 0.375f}, FilterMode::Point);
    s.row2 = storage->Sample({su, 0.625f}, FilterMode::Point);
    // A slot counts as unused only if all three rows are blank, since a real actor may leave one
    // of them blank.
    s.empty = r0 == Vector4{} && s.row1 == Vector4{} && s.row2 == Vector4{};
    // Decode red + green / 255; the handed-over position and radius are half scale.
    const float u2 = r0.x + r0.y / 255.0f, v2 = r0.z + r0.w / 255.0f;
    const float s2 = s.row2.x + s.row2.y / 255.0f;
    // The stored range 0 to 1 covers -0.5 to 1.5, so an actor centred outside the grid can still
    // reach into it; a stored 0.5 is the middle.
    s.u = 2.0f * u2 - 0.5f;
    s.v = 2.0f * v2 - 0.5f;
    s.S = 2.0f * s2;
    s.F = s.row2.z * 150.0f;
    return s;
}

float SlotWeight(const Slot& s, const TexelInput& t) {
    const float dx = static_cast<float>(t.x) / t.width - s.u;
    const float dy = static_cast<float>(t.y) / t.height - s.v;
    // Full weight inside, falling linearly to 0 at the radius. With radius 0.1 and steepness 50,
    // distance 0.09 gives 0.5 and 0.08 or less gives 1. Distances are in grid fractions, so on a
    // grid that isn't square the disc covers an ellipse of cells.
    return std::clamp((s.S - std::sqrt(dx * dx + dy * dy)) * s.F, 0.0f, 1.0f);
}

// props: _MainTex collisionTex tempStorageBuffer halfStorageRDX
template <int Slots>
Vector4 SetCollision(const Material& m, const TexelInput& t) {
    Vector4 c = Read(m.TextureAt(1), t);
    for (int k = 0; k < Slots; ++k) {
        const Slot s = ReadSlot(m.TextureAt(2), m.FloatAt(3), k);
        if (s.empty) continue;
        // The share of the old texel that survives; full weight at strength 1 gives 0, a solid
        // cell moving with the actor.
        const float f = 1.0f - SlotWeight(s, t) * s.row2.w;
        // Velocity is stored as 0 to 1 for -5 to 5, so 0.5 means at rest.
        const float ovx = s.row1.x * 10.0f - 5.0f, ovy = s.row1.y * 10.0f - 5.0f;
        // Openness multiplies over the slots, so overlapping actors can only close a cell further,
        // while the velocity leans to the later slot.
        c.z *= f;
        c.x = ovx + (c.x - ovx) * f;
        c.y = ovy + (c.y - ovy) * f;
    }
    return c;
}

// props: _MainTex fluidTex tempStorageBuffer halfStorageRDX
template <int Slots>
Vector4 ImpulseLocation(const Material& m, const TexelInput& t) {
    Vector4 c = Read(m.TextureAt(1), t);
    for (int k = 0; k < Slots; ++k) {
        const Slot s = ReadSlot(m.TextureAt(2), m.FloatAt(3), k);
        if (s.empty) continue;
        // The colour's alpha doubles as the blend strength. Slots are blended in order, so a later
        // one covers an earlier one.
        const float f = s.row1.w * SlotWeight(s, t);
        c = c + (s.row1 - c) * f;
    }
    return c;
}

// props: _MainTex velTex tempStorageBuffer halfStorageRDX
template <int Slots>
Vector4 ImpulseLocationVel(const Material& m, const TexelInput& t) {
    Vector4 v = Read(m.TextureAt(1), t);
    for (int k = 0; k < Slots; ++k) {
        const Slot s = ReadSlot(m.TextureAt(2), m.FloatAt(3), k);
        if (s.empty) continue;
        // Strength is split into a coarse and a fine channel, like the position, for more
        // precision than one channel of 8 bits gives.
        const float strength = s.row1.x + s.row1.y / 255.0f;
        const float dx = s.row1.z * 10.0f - 5.0f, dz = s.row1.w * 10.0f - 5.0f;
        const float w = SlotWeight(s, t) * strength * 10.0f;
        // Impulses add up instead of blending, so overlapping actors push together. A stored 0.6
        // decodes to 1, and strength 0.1 at full weight then adds 1.
        v.x += dx * w;
        v.y += dz * w;
    }
    return v;
}

// ---- masked actors: the mask placed by "rotationMatrix" around the actor
float MaskWeight(const Material& m, int maskIndex, int matrixIndex, const TexelInput& t, Vector4 data) {
    const Texture* mask = m.TextureAt(maskIndex);
    if (mask == nullptr) return 0.0f;
    const float u = 2.0f * data.x - 0.5f, v = 2.0f * data.y - 0.5f;
    const engine::Vector3 d{static_cast<float>(t.x) / t.width - u, static_cast<float>(t.y) / t.height - v, 0};
    // Turns the offset from the actor into the mask's frame; adding 0.5 then puts the actor at the
    // middle of the mask.
    const engine::Vector3 q = m.MatrixAt(matrixIndex).MultiplyVector(d);
    const Vector2 uv{q.x + 0.5f, q.y + 0.5f};
    // Outside the mask nothing is stamped. Written as a negated test so that a NaN coordinate,
    // which fails every comparison, is rejected as well.
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0.0f;
    const Vector4 s = mask->Sample(uv);
    return engine::gpu::Clamp01(s.x * s.w);
}

// props: _MainTex collisionTex textureData collisionStrength collisionTexMask rotationMatrix
Vector4 SetCollisionTex(const Material& m, const TexelInput& t) {
    Vector4 c = Read(m.TextureAt(1), t);
    const Vector4 data = m.VectorAt(2);
    const float f = 1.0f - MaskWeight(m, 4, 5, t, data) * m.FloatAt(3);
    c.z *= f;
    // Here the velocity in z and w is used as given, without the 0 to 1 decoding of the batched
    // slots.
    c.x = data.z + (c.x - data.z) * f;
    c.y = data.w + (c.y - data.w) * f;
    return c;
}

// props: _MainTex fluidTex textureData colorTexMask rotationMatrix
Vector4 ImpulseLocationTex(const Material& m, const TexelInput& t) {
    Vector4 c = Read(m.TextureAt(1), t);
    const Vector4 data = m.VectorAt(2);
    const Texture* mask = m.TextureAt(3);
    const float w = MaskWeight(m, 3, 4, t, data) * data.z;
    // Has to come before the sampling below, which needs a mask.
    if (mask == nullptr || w <= 0.0f) return c;
    // The mask's own colour is stamped, scaled by the actor colour's alpha.
    Vector4 target = mask->Sample(t.uv);
    target.w = 1.0f;
    return c + (target - c) * w;
}

// props: _MainTex velTex textureData velocityTexMask rotationMatrix
Vector4 ImpulseLocationVelTex(const Material& m, const TexelInput& t) {
    Vector4 v = Read(m.TextureAt(1), t);
    const Vector4 data = m.VectorAt(2);
    // The same factor of 10 as in the batched velocity pass; the result is added to the flow, not
    // blended.
    const float w = MaskWeight(m, 3, 4, t, data) * 10.0f;
    v.x += data.z * w;
    v.y += data.w * w;
    return v;
}

Vector4 Display(const Material& m, const TexelInput& t) { return Read(m.TextureAt(0), t); }

void Add(const char* pass, std::vector<std::string> props, engine::gpu::ShaderKernel kernel) {
    Shader::Register(std::string("FluidSim/") + pass + "Shader", std::move(props), kernel);
}

// Initialising this constant runs the registration during static initialisation, so the shader
// registry must already be usable then.
const bool kRegistered = [] {
    RegisterFluidSimShaders();
    return true;
}();

}  // namespace

void RegisterFluidSimShaders() {
    const std::vector<std::string> batchColor{"_MainTex", "fluidTex", "tempStorageBuffer", "halfStorageRDX"};
    const std::vector<std::string> batchVel{"_MainTex", "velTex", "tempStorageBuffer", "halfStorageRDX"};
    const std::vector<std::string> batchColl{"_MainTex", "collisionTex", "tempStorageBuffer", "halfStorageRDX"};
    // The number is how many columns are visited, starting at slot 0; an actor stored beyond it is
    // ignored by that pass. The three sizes share one property list.
    Add("impulseLocation", batchColor, &ImpulseLocation<16>);
    Add("impulseLocation4", batchColor, &ImpulseLocation<4>);
    Add("impulseLocation8", batchColor, &ImpulseLocation<8>);
    Add("impulseLocationTex", {"_MainTex", "fluidTex", "textureData", "colorTexMask", "rotationMatrix"},
        &ImpulseLocationTex);
    Add("impulseLocationVel", batchVel, &ImpulseLocationVel<16>);
    Add("impulseLocationVel4", batchVel, &ImpulseLocationVel<4>);
    Add("impulseLocationVel8", batchVel, &ImpulseLocationVel<8>);
    Add("impulseLocationVelTex", {"_MainTex", "velTex", "textureData", "velocityTexMask", "rotationMatrix"},
        &ImpulseLocationVelTex);
    Add("advectionColor",
        {"_MainTex", "velocityTexSource", "targetTex", "collisionTex", "timeStep", "dissipation", "colorDissipateTo",
         "simSpeed"},
        &AdvectionColor);
    Add("advectionColorTex",
        {"_MainTex", "velocityTexSource", "targetTex", "collisionTex", "timeStep", "dissipationTex", "simSpeed"},
        &AdvectionColorTex);
    Add("advectionVelocity",
        {"_MainTex", "velocityTexSource", "collisionTex", "targetTex", "timeStep", "dissipation", "simSpeed"},
        &AdvectionVelocity);
    Add("advectionVelocityTex",
        {"_MainTex", "velocityTexSource", "collisionTex", "targetTex", "timeStep", "dissipationTex", "simSpeed"},
        &AdvectionVelocityTex);
    Add("divergence", {"_MainTex", "velocityTex", "collisionTex", "rdx"}, &Divergence);
    Add("jacobiRelax", {"_MainTex", "pressureTex", "divergenceTex", "collisionTex", "rdx"}, &JacobiRelax);
    Add("gradient", {"_MainTex", "pressureTex", "velocityTex", "collisionTex", "rdx"}, &Gradient);
    Add("boundaryOp", {"_MainTex", "targetTex", "setColor", "rdx"}, &BoundaryOp);
    Add("initializeToValue", {"_MainTex", "initialValue"}, &InitializeToValue);
    Add("initializeCollisionToTexture", {"_MainTex", "initialTexture"}, &InitializeCollisionToTexture);
    Add("initializeToTexture", {"_MainTex", "initialTexture"}, &InitializeToTexture);
    // Velocity reuses the plain value fill under its own pass name.
    Add("initializeVelToValue", {"_MainTex", "initialValue"}, &InitializeToValue);
    Add("initializeVelToTexture", {"_MainTex", "initialTexture"}, &InitializeVelToTexture);
    Add("setCollision", batchColl, &SetCollision<16>);
    Add("setCollision4", batchColl, &SetCollision<4>);
    Add("setCollision8", batchColl, &SetCollision<8>);
    Add("setCollisionTex",
        {"_MainTex", "collisionTex", "textureData", "collisionStrength", "collisionTexMask", "rotationMatrix"},
        &SetCollisionTex);

    // Registered directly because its name doesn't follow the pattern that Add builds.
    Shader::Register("Unlit/FluidSimSimple", {"_MainTex"}, &Display);
    engine::gpu::Resources::RegisterMaterial("FluidSimSimpleMat", [] {
        // The shader is looked up when the factory runs, not at registration.
        auto m = std::make_shared<Material>(Shader::Find("Unlit/FluidSimSimple"));
        m->name = "FluidSimSimpleMat";
        return m;
    });
    (void)kRegistered;
}
