// Particles, rain and the pick of a window raindrop's shape.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace effects_test {
namespace {
using namespace engine;

TEST(ParticleSystem, EmitsAtItsRateCappedAtItsMaximum) {
    nc::test::World world(0.1f);
    auto* go = GameObject::Create("mist");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1000;
    ps->main.maxParticles = 12;
    ps->emission.rateOverTime = 12 / 5;  // the mist's rate: integer division of its intensity
    world.Step();                        // Awake plays it
    EXPECT_TRUE(ps->isPlaying());
    world.Step(10);  // 1 s at 2 a second
    EXPECT_EQ(ps->particleCount(), 2);
    world.RunFor(100);
    EXPECT_EQ(ps->particleCount(), 12);  // never above the maximum

    ps->emission.enabled = false;
    ps->main.maxParticles = 5;  // a lower maximum drops the surplus
    world.Step();
    EXPECT_EQ(ps->particleCount(), 5);

    // Velocity over lifetime scales the motion; Stop lets them play out, clear removes them.
    ps->Clear();
    ps->emission.enabled = true;
    ps->emission.rateOverTime = 0;
    ps->main.startSpeed = 1;
    ps->Emit(1);
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.speedModifier = 3;
    float y0 = ps->particles()[0].position.y;
    world.Step();
    EXPECT_NEAR(ps->particles()[0].position.y - y0, 0.3f, 1e-4);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop(true, true);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
}

TEST(Rain, IntensitySetsTheFallingDropsAndShapesNeverRepeat) {
    nc::test::World world;
    auto* rain = GameObject::Create("rain")->AddComponent<Rain2D>();
    rain->maxDrops = 200;
    rain->intensity = 0.25f;
    world.Step(30);
    EXPECT_EQ(rain->Drops().size(), 50u);
    for (const auto& d : rain->Drops()) EXPECT_TRUE(rain->area.Contains(d.position));
    rain->intensity = 0;
    EXPECT_TRUE(rain->Drops().empty());

    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int s = DrawDifferentIndex(4, 2);
        EXPECT_NE(s, 2);
        seen.insert(s);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3}));
    EXPECT_EQ(DrawDifferentIndex(1, 0), 0);  // a single shape: kept, no endless redraw
    EXPECT_EQ(DrawDifferentIndex(0, -1), -1);
}

}  // namespace

}  // namespace effects_test
