/*
 * Drives the fluid simulation's GPU path on an emulated device and checks which passes it draws,
 * in what order, and which bytes it packs for them. The fixture switches the device on before a
 * test builds its simulation with Sim(), and a test attaches the recorder only when it wants to
 * watch the blits. Where actors take part, the test asks for a step rate of 0, lets 0.3 s pass so
 * that the actors are sorted, and then calls one update method by hand, so the recorded passes
 * belong to that call. The rest covers timers, rate setters and the two-byte float coding.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gpu/Graphics.h"
#include "tests/game/cafe/fluid/FluidTestSupport.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace fluid_gpu_path_test {
using engine::LogLevel;
using engine::gpu::Color32;
using namespace fluid_test;

namespace {

// Records every pass (shader name, or "copy") and the storage bytes a batch pass saw.
struct FluidPassRecorder : engine::gpu::PassRecorder {
    // Names in draw order, copies included; Shaders() gives the same list without the copies.
    std::vector<std::string> passes;
    // Each entry is a copy taken at the moment of the blit, so a later upload to the same texture
    // cannot change it.
    std::vector<std::vector<Color32>> storage;
    void OnBlit(const engine::gpu::Texture*, const engine::gpu::RenderTexture*,
                const engine::gpu::Material* material) override {
        passes.push_back(material ? material->shader()->name() : std::string("copy"));
        // The cast gives null when the slot is empty or holds another kind of texture, so such
        // passes add a name but no bytes. The indices of storage and passes therefore do not
        // match.
        if (material)
            if (auto* t = dynamic_cast<const engine::gpu::Texture2D*>(material->GetTexture("tempStorageBuffer")))
                storage.push_back(t->UploadedPixels());
    }
    std::vector<std::string> Shaders() const {
        std::vector<std::string> out;
        for (const auto& p : passes)
            if (p != "copy") out.push_back(p);
        return out;
    }
};

class GpuFluid : public ::testing::Test {
protected:
    void SetUp() override { engine::gpu::GpuSettings::SetEmulatedGpuEnabled(true); }
    // Runs while rec is still alive, so the recorder pointer is cleared before its target is
    // destroyed. Registering the shaders again restores the one that
    // MissingShaderIsReportedAndItsPassSkipped removes, and the device goes off for tests that
    // expect no GPU.
    void TearDown() override {
        engine::gpu::Graphics::SetRecorder(nullptr);
        engine::gpu::GpuSettings::SetEmulatedGpuEnabled(false);
        RegisterFluidSimShaders();
    }
    // A rate of 0 leaves the fluid step without a timer, so a test decides itself when a pass
    // runs. The 16 x 16 grids keep the texel positions easy to work out: the centre is at (8, 8).
    FluidSimScript* Sim(int fluidFps = 25) {
        return MakeSim([fluidFps](FluidSimScript& s) {
            s.useGpuMethod = true;
            s.resolution = s.velocityResolution = s.collisionResolution = 16;
            s.fluidUpdateFPS = fluidFps;
        });
    }
    nc::test::World world;
    FluidPassRecorder rec;
};

}  // namespace

TEST_F(GpuFluid, SetUpTakesTheGpuPathWithItsTimersAndBindings) {
    FluidSimScript* sim = Sim();
    EXPECT_TRUE(sim->useGpuMethod);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(sim->IsInvoking("UpdateFluid"));
    EXPECT_TRUE(sim->IsInvoking("UpdateStaticCollision"));
    EXPECT_FALSE(sim->IsInvoking("UpdateFluidFree"));
    ASSERT_TRUE(sim->advectionColorMat);
    EXPECT_EQ(sim->advectionColorMat->GetTexture("targetTex"), sim->fluidRenderTextureSource.get());
    // Both settings are scaled by 0.001, but the colour material gets the amount itself, 0.00005,
    // while the velocity material gets one minus the amount, 0.9995.
    EXPECT_FLOAT_EQ(sim->advectionColorMat->GetFloat("dissipation"), 0.05f * 0.001f);
    EXPECT_FLOAT_EQ(sim->advectionVelocityMat->GetFloat("dissipation"), 1.0f - 0.5f * 0.001f);
    auto* mat = sim->GetComponent<engine::gpu::MeshRenderer>()->material.get();
    EXPECT_EQ(mat->GetTexture("_MainTex"), sim->fluidRenderTextureSource.get());
    // Border ring solid (blue 0), inside open, starting colour black with alpha 1.
    EXPECT_EQ(sim->collisionStaticRenderTextureSource->Texel(0, 5).z, 0.0f);
    EXPECT_EQ(sim->collisionStaticRenderTextureSource->Texel(5, 5).z, 1.0f);
    EXPECT_EQ(sim->fluidRenderTextureSource->Texel(5, 5).w, 1.0f);
}

// Each pressure iteration adds one relax pass, so 3 iterations give 5 + 3 = 8 shader passes, and
// 16 blits with the copies. The recorder goes on after set-up, which keeps the set-up's own blits
// out of the list.
TEST_F(GpuFluid, OneStepRunsThePassesInOrder) {
    FluidSimScript* sim = Sim(0);
    sim->pressureIteration = 3;
    engine::gpu::Graphics::SetRecorder(&rec);
    sim->UpdateFluid();
    const std::vector<std::string> expected = {
        "FluidSim/advectionColorShader", "FluidSim/advectionVelocityShader", "FluidSim/divergenceShader",
        "FluidSim/initializeToValueShader", "FluidSim/jacobiRelaxShader", "FluidSim/jacobiRelaxShader",
        "FluidSim/jacobiRelaxShader", "FluidSim/gradientShader"};
    EXPECT_EQ(rec.Shaders(), expected);
    // Each pass is followed by its copy back into the source.
    ASSERT_EQ(rec.passes.size(), 2 * expected.size());
    // Odd positions hold the copies; the even ones are already covered by the list above.
    for (size_t i = 1; i < rec.passes.size(); i += 2) EXPECT_EQ(rec.passes[i], "copy");
}

TEST_F(GpuFluid, MissingShaderIsReportedAndItsPassSkipped) {
    // Must come before Sim(), because the materials are made from the registered shaders during
    // set-up.
    engine::gpu::Shader::Unregister("FluidSim/divergenceShader");
    FluidSimScript* sim = Sim(0);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error,
                                   "FluidSim/divergenceShader could not be found.  Fluids cannot be simulated without "
                                   "this shader."));
    EXPECT_FALSE(sim->divergenceMat);
    engine::gpu::Graphics::SetRecorder(&rec);
    sim->pressureIteration = 0;
    sim->UpdateFluid();
    for (const auto& p : rec.passes) EXPECT_NE(p, "FluidSim/divergenceShader");
}

// The remainder picks the smallest table that holds it: 17 actors leave 1 for the four-slot
// shader, 6 need eight slots, and 9 are too many for eight and take the sixteen-slot shader again.
TEST_F(GpuFluid, ColourActorsBatchSixteenThenFourAndEightSlotRemainders) {
    struct Case {
        int actors;
        std::vector<std::string> passes;
    };
    const Case cases[] = {
        {16, {"FluidSim/impulseLocationShader"}},
        {17, {"FluidSim/impulseLocationShader", "FluidSim/impulseLocation4Shader"}},
        {3, {"FluidSim/impulseLocation4Shader"}},
        {6, {"FluidSim/impulseLocation8Shader"}},
        {9, {"FluidSim/impulseLocationShader"}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the actors of one case are not counted in the next.
        nc::test::World fresh;
        FluidPassRecorder r;
        FluidSimScript* sim = Sim(0);
        for (int i = 0; i < c.actors; ++i) MakeActor({0, 0, 0}, [](fluidInfluenceClass& f) { f.addColor = true; });
        fresh.RunFor(0.3);  // the sort
        engine::gpu::Graphics::SetRecorder(&r);
        sim->UpdateColorActors();
        // Detached inside the loop, since r goes out of scope at the end of each round.
        engine::gpu::Graphics::SetRecorder(nullptr);
        EXPECT_EQ(r.Shaders(), c.passes) << c.actors << " actors";
        // The counter has to be back at 0 after the last batch, or the next one would start
        // filling at a later slot.
        EXPECT_EQ(sim->tempColorStorageCounter, 0);
    }
}

// The table is 16 texels wide, one column per actor and one row per kind of data: index 0 is the
// position of actor 0, 16 its colour or velocity, 32 its size and falloff. Two actors are enough
// for three passes, since the second one is both a static obstacle and a velocity source.
TEST_F(GpuFluid, StorageBytesOfEachPass) {
    FluidSimScript* sim = Sim(0);
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& f) {
        f.addColor = true;
        f.colorValue = engine::Color(1.0f, 0.5f, 0.0f, 0.25f);
        f.colorFalloff = 0.5f;
    });
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& f) {
        f.staticCollision = true;
        f.addVelocity = true;
    });
    world.RunFor(0.3);
    engine::gpu::Graphics::SetRecorder(&rec);
    sim->UpdateColorActors();
    ASSERT_EQ(rec.storage.size(), 1u);
    const auto& s = rec.storage[0];
    const Color32 half = FluidSimScript::EncodeFloatRG(0.5f);  // u' = v' = 0.5 at the host's centre
    EXPECT_EQ(s[0], (Color32{half.r, half.g, half.r, half.g}));
    // The bytes are truncated, not rounded: 0.5 * 255 = 127.5 gives 127 and 0.25 * 255 = 63.75
    // gives 63.
    EXPECT_EQ(s[16], (Color32{255, 127, 0, 63}));
    // The size is divided by the surface width of 10 and then halved: 0.5 / 10 * 0.5 = 0.025.
    const Color32 radius = FluidSimScript::EncodeFloatRG(0.5f / 10.0f * 0.5f);
    EXPECT_EQ(s[32], (Color32{radius.r, radius.g, 127, 40}));
    EXPECT_EQ(s[1], (Color32{}));  // unused slots are zero
    EXPECT_EQ(s[48], (Color32{}));  // row 3 stays zero

    // A static actor hands over zero velocity: 127, 127.
    rec.storage.clear();
    sim->UpdateStaticCollision();
    ASSERT_EQ(rec.storage.size(), 1u);
    EXPECT_EQ(rec.storage[0][16], (Color32{127, 127, 0, 0}));
    EXPECT_EQ(rec.storage[0][32].b, 204);  // collisionFalloff 0.8
    EXPECT_EQ(rec.storage[0][32].a, 255);  // collisionStrength 1

    // The push: strength encoded, direction (0, -1) -> bytes of 0.5 and 0.4.
    rec.storage.clear();
    sim->UpdateImpulseActors();
    ASSERT_EQ(rec.storage.size(), 1u);
    const Color32 strength = FluidSimScript::EncodeFloatRG(0.5f);
    EXPECT_EQ(rec.storage[0][16], (Color32{strength.r, strength.g, 127, 102}));
}

TEST_F(GpuFluid, IdleMovingActorHandsOverZeroVelocity) {
    FluidSimScript* sim = Sim(0);
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& f) { f.dynamicCollision = true; });
    world.RunFor(0.3);
    // The first call gives the actor an earlier pass to be measured against; the 0.6 s that follow
    // make it idle.
    sim->UpdateDynamicCollision();
    world.RunFor(0.6);
    engine::gpu::Graphics::SetRecorder(&rec);
    sim->UpdateDynamicCollision();
    ASSERT_FALSE(rec.storage.empty());
    EXPECT_EQ(rec.storage.back()[16], (Color32{127, 127, 0, 0}));
}

TEST_F(GpuFluid, ColourStampAppearsAtTheCentre) {
    FluidSimScript* sim = Sim(0);
    MakeActor({0, 0, 0}, [](fluidInfluenceClass& f) {
        f.addColor = true;
        // 1.5 / 10 = 0.15 of the surface, about 2.4 of the 16 texels, so the stamp covers the
        // centre and stays far from (1, 1).
        f.colorSize = 1.5f;
    });
    world.RunFor(0.3);
    sim->UpdateColorActors();
    EXPECT_GT(sim->fluidRenderTextureSource->Texel(8, 8).x, 0.9f);
    EXPECT_EQ(sim->fluidRenderTextureSource->Texel(1, 1).x, 0.0f);
}

// The angle is signed: a turn of -90 degrees has to come back as -90, not as 270. An actor with a
// mask is drawn by a shader of its own instead of a batch shader.
TEST_F(GpuFluid, MaskRotationAngleFollowsTheActorTurn) {
    FluidSimScript* sim = Sim(0);
    auto mask = std::make_shared<engine::gpu::Texture2D>(4, 4);
    auto* right = MakeActor({0, 0, 0}, [&](fluidInfluenceClass& f) {
        f.addColor = true;
        f.useColorMaskTexture = true;
        f.colorMaskTexture = mask;
    });
    right->gameObject()->transform().localEulerAngles = {0, 90, 0};
    world.RunFor(0.3);
    sim->UpdateColorActors();
    EXPECT_NEAR(sim->textureRotationAngle, 90.0f, 1e-3f);
    right->gameObject()->transform().localEulerAngles = {0, -90, 0};
    engine::gpu::Graphics::SetRecorder(&rec);
    sim->UpdateColorActors();
    EXPECT_NEAR(sim->textureRotationAngle, -90.0f, 1e-3f);
    EXPECT_EQ(rec.Shaders(), std::vector<std::string>{"FluidSim/impulseLocationTexShader"});
}

// While a group is synced with the fluid step, a new rate starts no timer; only the impulse setter
// warns about it. Leaving sync starts the group's own timer, and a fluid rate of 0 stops the
// step's timer.
TEST_F(GpuFluid, RateChangesWhileSynced) {
    FluidSimScript* sim = Sim();
    sim->SetImpulseUpdateFPS(10);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Impulse Update is currently synced with Fluid update"));
    EXPECT_FALSE(sim->IsInvoking("UpdateImpulseActors"));
    // Cleared so that the count below covers the collision setter alone.
    world.log.Clear();
    sim->SetCollisionUpdateFPS(10);
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(sim->IsInvoking("UpdateDynamicCollision"));
    sim->SetSyncColorWithFluid(false);
    EXPECT_TRUE(sim->IsInvoking("UpdateColorActors"));
    sim->SetFluidUpdateFPS(0);
    EXPECT_FALSE(sim->IsInvoking("UpdateFluid"));
    sim->ChangeColorDissipationBool(false);
    EXPECT_EQ(sim->advectionColorMat->GetFloat("dissipation"), 0.0f);
    sim->ChangeColorDissipationStrength(0.5f);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Fluid Color dissipation is currently disabled."));
    sim->ChangeColorDissipationBool(true);
    // After the switch back on the field holds 0.001, not the 0.5 passed while dissipation was
    // off.
    EXPECT_FLOAT_EQ(sim->colorDissipation, 0.001f);
}

// Values from 1 upward share the code of 0.9999, and negative values and NaN become zero bytes.
// The tolerance is two steps of 1 / 65025, about 0.00003, which a single byte with its step of
// about 0.004 could not meet.
TEST(FluidEncoding, EncodeClampsAndDecodeInverts) {
    EXPECT_EQ(FluidSimScript::EncodeFloatRG(1.0f), FluidSimScript::EncodeFloatRG(0.9999f));
    EXPECT_EQ(FluidSimScript::EncodeFloatRG(7.0f), FluidSimScript::EncodeFloatRG(0.9999f));
    EXPECT_EQ(FluidSimScript::EncodeFloatRG(-1.0f), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(FluidSimScript::EncodeFloatRG(std::nanf("")), (Color32{0, 0, 0, 0}));
    for (float v : {0.0f, 0.1f, 0.25f, 0.5f, 0.731f, 0.9999f})
        EXPECT_NEAR(FluidSimScript::DecodeFloatRG(FluidSimScript::EncodeFloatRG(v)), v, 1.0f / 255.0f / 255.0f * 2);
}

}  // namespace fluid_gpu_path_test
