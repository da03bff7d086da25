/*
 * Checks how influence actors reach a fluid simulation through the connector. An actor registers
 * in a history slot, whose index becomes its id; a delayed sort then builds the dynamic and static
 * lists from the history, and the current simulation works from those lists. The tests step a
 * simulated world, so each one has to let the sort delay pass before it reads the lists. They also
 * cover full history, disabled actors, and simulations or actors whose objects have been
 * destroyed.
 */
#include <gtest/gtest.h>

#include "tests/game/cafe/fluid/FluidTestSupport.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace fluid_connector_test {
using engine::LogLevel;
using namespace fluid_test;

// Only priorities 1 to 5 enter the dynamic list, highest first, so 0 and 6 stay out of it. The
// static list goes by the staticCollision flag, which is why b is in both lists.
TEST(FluidSimConnector, SortsByPriorityAfterADebounce) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    auto* a = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.actorPriority = 1; });
    auto* b = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) {
        r.actorPriority = 5;
        r.staticCollision = true;
    });
    auto* c = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.actorPriority = 3; });
    auto* out0 = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) {
        r.actorPriority = 0;
        r.staticCollision = true;
    });
    auto* out6 = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.actorPriority = 6; });
    FluidSimConnector* conn = Connector();
    ASSERT_NE(conn, nullptr);
    EXPECT_EQ(a->fluidActorId, 0);
    // Ids follow the order of creation, and an actor whose priority keeps it out of the dynamic
    // list still takes a slot.
    EXPECT_EQ(out6->fluidActorId, 4);
    EXPECT_EQ(conn->dynamicArrayCount, 0);  // the sort waits 0.25 s
    world.RunFor(0.3);
    ASSERT_EQ(conn->dynamicArrayCount, 3);
    // This reference is read again after the second sort, so the sort has to refill the same array
    // and not swap in another.
    auto& dyn = *conn->fluidActorDynamicArray;
    EXPECT_EQ(dyn[0], b->fluidDetails);
    EXPECT_EQ(dyn[1], c->fluidDetails);
    EXPECT_EQ(dyn[2], a->fluidDetails);
    // Entries past the count are null.
    EXPECT_EQ(dyn[3], nullptr);
    EXPECT_EQ(conn->staticArrayCount, 2);  // priority 0 still counts as static
    EXPECT_EQ((*conn->fluidActorStaticArray)[1], out0->fluidDetails);
    // The simulation holds the connector's own lists.
    EXPECT_EQ(sim->fluidActorDynamicArray, conn->fluidActorDynamicArray);
    EXPECT_EQ(sim->dynamicInputArrayLength, 3);

    // Requests inside the debounce window ride on the pending sort.
    a->ChangeActorPriority(9);
    // The new priority is clamped to 1 to 5 at once, before any sort: 9 becomes 5 here and -4
    // becomes 1 below.
    EXPECT_EQ(a->fluidDetails->actorPriority, 5);
    world.Step(1);
    c->ChangeActorPriority(-4);
    EXPECT_EQ(c->fluidDetails->actorPriority, 1);
    world.RunFor(0.3);
    // Equal priorities keep history order: a (slot 0) before b (slot 1).
    EXPECT_EQ(dyn[0], a->fluidDetails);
    EXPECT_EQ(dyn[1], b->fluidDetails);
    EXPECT_EQ(dyn[2], c->fluidDetails);

    // Removal empties the slot; the next actor reuses it.
    a->DestroyFluidInfluenceActor();
    EXPECT_EQ((*conn->fluidActorHistoryArray)[0], nullptr);
    auto* d = MakeActor({0, 0, 0});
    EXPECT_EQ(d->fluidActorId, 0);
}

TEST(FluidSimConnector, FullHistoryGivesMinusOneAndRemovingItDoesNothing) {
    nc::test::World world;
    // Made by hand under the name the actors look for, so they register with this connector. The
    // array size has to be set before the flush, when the history takes its length from it.
    engine::GameObject* go = engine::GameObject::Create(std::string(FluidSimConnector::kObjectName));
    auto* conn = go->AddComponent<FluidSimConnector>();
    conn->fluidActorArraySize = 2;
    engine::Engine::FlushCreation();
    auto* a = MakeActor({0, 0, 0});
    auto* b = MakeActor({0, 0, 0});
    auto* c = MakeActor({0, 0, 0});
    EXPECT_EQ(a->fluidActorId, 0);
    EXPECT_EQ(b->fluidActorId, 1);
    EXPECT_EQ(c->fluidActorId, -1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "FluidSimConnector tried to assign an Influence Actor but the array is full."));
    // Neither -1, the id of an actor that found no slot, nor an index past the end may disturb the
    // two slots in use.
    conn->RemoveInfluenceActor(c->fluidActorId);
    conn->RemoveInfluenceActor(99);
    EXPECT_EQ((*conn->fluidActorHistoryArray)[0], a->fluidDetails);
    EXPECT_EQ((*conn->fluidActorHistoryArray)[1], b->fluidDetails);
}

TEST(FluidSimInfluenceActor, DisableSavesAndEnableRestoresTheThreeEffects) {
    nc::test::World world;
    auto* a = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) {
        r.dynamicCollision = true;
        r.addColor = false;
        r.addVelocity = true;
        r.staticCollision = true;
    });
    EXPECT_FALSE(a->hasBeenDisabled);
    a->SetEnabled(true);  // enabling an actor never disabled changes nothing
    EXPECT_TRUE(a->fluidDetails->dynamicCollision);
    a->SetEnabled(false);
    EXPECT_FALSE(a->fluidDetails->dynamicCollision);
    EXPECT_FALSE(a->fluidDetails->addVelocity);
    // Static collision is not one of the three saved effects, so disabling leaves it on.
    EXPECT_TRUE(a->fluidDetails->staticCollision);
    a->SetEnabled(true);
    EXPECT_TRUE(a->fluidDetails->dynamicCollision);
    // Enabling brings back the saved values and does not simply switch everything on: colour was
    // off before and stays off.
    EXPECT_FALSE(a->fluidDetails->addColor);
    EXPECT_TRUE(a->fluidDetails->addVelocity);
    EXPECT_EQ(a->fluidActorId, 0);  // stayed registered
}

TEST(FluidSimConnector, NewerSimulationReplacesTheOlderAndDestroyedOnesAreSkipped) {
    nc::test::World world;
    FluidSimScript* first = MakeSim();
    FluidSimScript* second = MakeSim();
    FluidSimConnector* conn = Connector();
    // A new simulation takes slot 0 from the one before it, and from then on sorts feed only the
    // newer one.
    EXPECT_EQ(conn->fluidSimScripts[0].get(), second);
    MakeActor({0, 0, 0});
    world.RunFor(0.3);
    EXPECT_EQ(second->dynamicInputArrayLength, 1);
    EXPECT_EQ(first->dynamicInputArrayLength, 0);
    // The simulation of a latte-art visit goes away; sorts then skip it.
    engine::DestroyImmediate(second->gameObject());
    world.Step(1);
    MakeActor({0, 0, 0});
    world.RunFor(0.3);
    EXPECT_EQ(conn->dynamicArrayCount, 2);
    // The slot still exists but its handle tests false once the object is destroyed. The sort
    // above counted both actors all the same.
    EXPECT_FALSE(conn->fluidSimScripts[0]);
}

TEST(FluidSimConnector, DisabledActorsStillResetTheMovingCollisionGrid) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    auto* a = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.dynamicCollision = true; });
    world.RunFor(0.6);
    // The actor sits at the origin, the middle of the plane, which is cell (32, 32) of the 64-wide
    // grid. Near 0 means solid and 1 means open.
    EXPECT_LT(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[32 * 64 + 32], 0.01f);
    a->SetEnabled(false);
    // A velocity planted by hand in a cell away from the actor. Its return to zero shows that the
    // whole velocity grid is reset too, even with no enabled actor left to draw.
    sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[5] = {3, 3};
    world.RunFor(0.1);
    EXPECT_EQ(sim->cpu.collisionDynamicRenderTextureSourceFreeTempSA[32 * 64 + 32], 1.0f);
    EXPECT_EQ(sim->cpu.collisionDynamicVelocityRenderTextureSourceFreeTempSA[5].x, 0.0f);
}

TEST(FluidSimConnector, ActorWhoseObjectIsGoneIsSkippedAndRequestsASort) {
    nc::test::World world;
    FluidSimScript* sim = MakeSim();
    auto* a = MakeActor({0, 0, 0}, [](fluidInfluenceClass& r) { r.addColor = true; });
    world.RunFor(0.3);
    // Keeps hold of the record itself, because the actor must not be read once its object is
    // destroyed.
    auto record = a->fluidDetails;
    engine::DestroyImmediate(a->gameObject());
    world.Step(1);
    // Wipes the dye already laid down, so red at the centre afterwards could only come from the
    // destroyed actor.
    sim->ClearColorBuffer(engine::Color(0, 0, 0, 1));
    const float before = Connector()->lastSortTime;
    world.RunFor(0.3);
    EXPECT_EQ(ColorAt(*sim, 32, 32).r, 0);
    // No actor was added or changed in this time, so the later sort must have been requested on
    // meeting the actor whose object is gone.
    EXPECT_GT(Connector()->lastSortTime, before);
    EXPECT_EQ((*Connector()->fluidActorHistoryArray)[0], record);  // stays until removed
}

}  // namespace fluid_connector_test
