/*
 * Checks the software version of the graphics layer: half-precision render targets, texture
 * sampling, materials and their shader properties, blits through a C++ kernel, and transforms in
 * three dimensions. Render targets can be created only while the emulated device is switched on,
 * so the tests that need them hold a guard object for their scope. The shader registry, the pass
 * recorder and that switch are shared state, which the tests put back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/gpu/Graphics.h"
#include "engine/gpu/TransformMath.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace gpu_layer_test {
using namespace engine::gpu;

namespace {
// Switches the emulated device on for a scope. The destructor sets it to off and not to its former
// value, so guards should not be nested.
struct EmulatedGpu {
    EmulatedGpu() { GpuSettings::SetEmulatedGpuEnabled(true); }
    ~EmulatedGpu() { GpuSettings::SetEmulatedGpuEnabled(false); }
};

// props: _MainTex gain
Vector4 Gain(const Material& m, const TexelInput& t) {
    // The indices follow the order of the names given to Shader::Register: 0 is _MainTex and 1 is
    // gain. A change to that list must be matched here.
    const engine::gpu::Texture* src = m.TextureAt(0);
    Vector4 v = src ? src->Texel(t.x, t.y) : Vector4{};
    // Adding u to x makes the result depend on the texel, so a test can tell that the kernel ran
    // for each position.
    return v * m.FloatAt(1) + Vector4{t.uv.x, 0, 0, 0};
}
}  // namespace

TEST(GpuLayer, HalfFloatTargetsNeedTheEmulatedDevice) {
    RenderTexture off(4, 4);
    EXPECT_FALSE(off.Create());
    EXPECT_FALSE(off.IsCreated());
    EmulatedGpu on;
    RenderTexture rt(4, 4);
    EXPECT_TRUE(rt.Create());
    // Half precision: 10 mantissa bits, overflow to infinity.
    rt.Write(0, 0, {1.0f / 3.0f, 70000.0f, 1e-8f, -2.5f});
    const Vector4 v = rt.Texel(0, 0);
    // At this size half floats are 1/4096 apart, and the nearest to 1/3 is 1365/4096.
    EXPECT_FLOAT_EQ(v.x, 0.333251953125f);
    // The largest finite half float is 65504. The 1e-8 in z is less than half the smallest one
    // above zero, so it becomes 0.
    EXPECT_TRUE(std::isinf(v.y));
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(v.w, -2.5f);
    // Between 2048 and 4096 half floats are 2 apart. 2049 lies midway between 2048 and 2050, and
    // 2051 midway between 2050 and 2052; each goes to the neighbour with the even mantissa.
    EXPECT_EQ(ToHalfPrecision(2049.0f), 2048.0f);  // ties to even
    EXPECT_EQ(ToHalfPrecision(2051.0f), 2052.0f);
}

TEST(GpuLayer, SamplingIsClampedBilinearOrPoint) {
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, engine::Color(0, 0, 0, 1));
    tex.SetPixel(1, 0, engine::Color(1, 0, 0, 1));
    // CPU-side bilinear sampling sees the pixels at once; the passes only after Apply.
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(0.5f, 0.5f).r, 0.5f);
    // Coordinates outside 0 to 1 read the nearest edge pixel, and NaN reads the left one.
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(-3.0f, 0.5f).r, 0.0f);
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(9.0f, 0.5f).r, 1.0f);
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(std::nanf(""), 0.5f).r, 0.0f);
    // The right pixel is already red on the CPU side, but the sampled copy still holds 0 until
    // Apply.
    EXPECT_EQ(tex.Sample({0.75f, 0.5f}).x, 0.0f);
    tex.Apply();
    EXPECT_FLOAT_EQ(tex.Sample({0.5f, 0.5f}).x, 0.5f);
    // Point sampling takes the texel the coordinate falls in: 0.6 * 2 = 1.2 is texel 1, and 0.4 *
    // 2 = 0.8 is texel 0.
    EXPECT_FLOAT_EQ(tex.Sample({0.6f, 0.5f}, FilterMode::Point).x, 1.0f);
    EXPECT_FLOAT_EQ(tex.Sample({0.4f, 0.5f}, FilterMode::Point).x, 0.0f);
}

TEST(GpuLayer, MaterialsKnowTheirShadersProperties) {
    const Shader* s = Shader::Register("Test/GainShader", {"_MainTex", "gain"}, &Gain);
    ASSERT_EQ(Shader::Find("Test/GainShader"), s);
    EXPECT_EQ(Shader::Find("Test/NoSuchShader"), nullptr);
    Material m(s);
    EXPECT_TRUE(m.HasProperty("gain"));
    EXPECT_FALSE(m.HasProperty("other"));
    m.SetFloat("other", 3.0f);  // kept, but not declared
    // The answer comes from the shader's declared names, not from the values set on the material.
    EXPECT_FALSE(m.HasProperty("other"));
    EXPECT_EQ(m.GetFloat("other"), 3.0f);
    m.SetColor("tint", engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.GetColor("tint"), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    m.SetMatrix("rot", Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 1, 1}));
    // Row 1, column 3 holds the y part of the translation.
    EXPECT_EQ(m.GetMatrix("rot").m[1][3], 2.0f);
    EXPECT_TRUE(Shader::Unregister("Test/GainShader"));
    EXPECT_EQ(Shader::Find("Test/GainShader"), nullptr);
    EXPECT_EQ(m.shader()->name(), "Test/GainShader");  // a material keeps its shader
}

struct PassLog : PassRecorder {
    int blits = 0, uploads = 0;
    void OnBlit(const engine::gpu::Texture*, const RenderTexture*, const Material*) override { ++blits; }
    void OnUpload(const Texture2D&) override { ++uploads; }
};

TEST(GpuLayer, BlitRunsTheKernelPerTexelWithTheSourceAsMainTex) {
    EmulatedGpu on;
    const Shader* s = Shader::Register("Test/GainShader", {"_MainTex", "gain"}, &Gain);
    auto src = std::make_shared<RenderTexture>(4, 2);
    RenderTexture dst(4, 2);
    ASSERT_TRUE(src->Create() && dst.Create());
    src->Fill({1, 2, 3, 4});
    Material m(s);
    m.SetFloat("gain", 2.0f);
    PassLog log;
    Graphics::SetRecorder(&log);
    Graphics::Blit(src, &dst, &m);
    EXPECT_EQ(m.GetTexture("_MainTex"), src.get());
    // The centre of texel 3 in a row of 4 is at u = 3.5 / 4 = 0.875, which the kernel adds to 1 *
    // 2 in x.
    EXPECT_EQ(dst.Texel(3, 1), (Vector4{2 + 0.875f, 4, 6, 8}));
    // Without a material: a copy.
    src->Fill({5, 5, 5, 5});
    Graphics::Blit(src, &dst);
    EXPECT_EQ(dst.Texel(0, 0), (Vector4{5, 5, 5, 5}));
    Texture2D t(2, 2);
    t.Apply();
    // The recorder is a plain pointer to a local, so it is taken out before log goes out of scope.
    Graphics::SetRecorder(nullptr);
    EXPECT_EQ(log.blits, 2);
    EXPECT_EQ(log.uploads, 1);
    Shader::Unregister("Test/GainShader");
}

TEST(GpuLayer, TransformsTurnInThreeDimensions) {
    nc::test::World world;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform().localPosition = {1, 0, 0};
    parent->transform().localEulerAngles = {0, 90, 0};
    parent->transform().localScale = {2, 2, 2};
    engine::GameObject* child = engine::GameObject::Create("child", parent);
    child->transform().localPosition = {0, 0, 1};
    // Turning 90 degrees about y takes +z to +x.
    const Vec3 p = WorldPosition(child->transform());
    // The scale makes the child's offset (0, 0, 2), the turn makes it (2, 0, 0), and the parent's
    // position adds 1.
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    const Vec3 back = InverseTransformPoint(parent->transform(), p);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
    // Directions take the turn but neither scale nor position, so the length stays 1 under a
    // parent scaled by 2.
    const Vec3 fwd = TransformDirection(child->transform(), {0, 0, 1});
    EXPECT_NEAR(fwd.x, 1.0f, 1e-5f);
    const Vec3 local = InverseTransformDirection(parent->transform(), {1, 0, 0});
    EXPECT_NEAR(local.z, 1.0f, 1e-5f);
    const Matrix4x4 m = LocalToWorldMatrix(child->transform());
    const Vec3 q = m.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(q.x, 3.0f, 1e-5f);
    // z-only turns agree with the core transform.
    engine::GameObject* flat = engine::GameObject::Create("flat");
    flat->transform().localEulerAngles = {0, 0, 30};
    const Vec3 a = TransformPoint(flat->transform(), {1, 2, 0});
    const engine::Vector3 b = flat->transform().TransformPoint({1, 2, 0});
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

}  // namespace gpu_layer_test
