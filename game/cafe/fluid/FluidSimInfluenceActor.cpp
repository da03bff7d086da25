/*
 * Ties a scene object's life to one influence record, fluidDetails, whose flags and sizes the
 * fluid passes read. OnEnable hands the record to the connector and keeps the returned id, which
 * DestroyFluidInfluenceActor later needs to take it out again. Disabling leaves the record
 * registered and works through its flags alone.
 */
#include "game/cafe/fluid/FluidSimInfluenceActor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gpu/TransformMath.h"
#include "game/cafe/fluid/FluidSimConnector.h"

void FluidSimInfluenceActor::OnEnable() {
    if (!registered_) {
        registered_ = true;
        fluidDetails->myTransform = engine::Ref<engine::GameObject>(gameObject());
        // Gives the first movement measurement a real starting point, since the collision pass
        // derives velocity from the change in this position.
        fluidDetails->lastFramePosition = engine::gpu::WorldPosition(transform());
        if (!fluidConnectorScript) {
            FluidSimConnector* connector = FluidSimConnector::FindOrCreate(fluidConnectorObject);
            fluidConnectorScript = engine::Ref<FluidSimConnector>(connector);
        }
        if (!fluidConnectorObject && !fluidConnectorScript) {
            engine::Log::Error(
                "FluidSimInfluenceActor failed to find or create a FluidConnector object.  Make sure the FluidConnector "
                "script exists and can by found by the FluidSimInfluenceActor.");
        } else if (!fluidConnectorScript) {
            engine::Log::Error(
                "FluidSimInfluenceActor failed to find or create a FluidConnector script.  Make sure the FluidConnector "
                "script exists and can by found by the FluidSimInfluenceActor.");
        } else {
            fluidActorId = fluidConnectorScript->AddInfluenceActor(fluidDetails);
        }
    }
    // False until the first OnDisable, so the unset temp flags can't overwrite the configured
    // ones. Flag changes made while disabled are lost here.
    if (hasBeenDisabled) {
        fluidDetails->dynamicCollision = tempDynamicCollision;
        fluidDetails->addColor = tempAddColor;
        fluidDetails->addVelocity = tempAddVelocity;
    }
}

void FluidSimInfluenceActor::OnDisable() {
    tempDynamicCollision = fluidDetails->dynamicCollision;
    tempAddColor = fluidDetails->addColor;
    tempAddVelocity = fluidDetails->addVelocity;
    // staticCollision is left alone.
    fluidDetails->dynamicCollision = false;
    fluidDetails->addColor = false;
    fluidDetails->addVelocity = false;
    hasBeenDisabled = true;
}

void FluidSimInfluenceActor::ChangeActorPriority(int priority) {
    // A priority of 9 is stored as 5 and 0 as 1; the connector must then sort again because the
    // order may have changed.
    fluidDetails->actorPriority = std::clamp(priority, 1, 5);
    if (FluidSimConnector* c = fluidConnectorScript.get()) c->SortActorArray();
}

void FluidSimInfluenceActor::DestroyFluidInfluenceActor() {
    if (FluidSimConnector* c = fluidConnectorScript.get()) c->RemoveInfluenceActor(fluidActorId);
    fluidActorId = -1;
    engine::Destroy(gameObject(), 0.1f);
}

int FluidSimInfluenceActor::GetGizmoSpheres(GizmoSphere out[3]) const {
    if (!showGizmos) return 0;
    float scale = 1.0f;
    // A uniform scale of 2 has magnitude 3.46, and 3.46 * 0.577 gives about 2.
    if (fluidDetails->multiplySizeByScale) scale = transform().localScale.Magnitude() * 0.577f;
    int count = 0;
    if (fluidDetails->staticCollision || fluidDetails->dynamicCollision)
        out[count++] = {engine::Color(1, 0, 0, 1), fluidDetails->collisionSize * scale};
    if (fluidDetails->addColor) out[count++] = {engine::Color(1, 0.92f, 0.016f, 1), fluidDetails->colorSize * scale};
    if (fluidDetails->addVelocity) out[count++] = {engine::Color(0, 0, 1, 1), fluidDetails->velocitySize * scale};
    return count;
}
