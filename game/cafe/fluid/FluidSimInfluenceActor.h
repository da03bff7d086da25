#pragma once
// A scene object that acts on the fluid: registers its record with the connector when first
// enabled, switches its moving effects off while disabled and restores them when enabled again.
#include <memory>

#include "engine/core/GameObject.h"
#include "game/cafe/fluid/fluidInfluenceClass.h"

class FluidSimConnector;

class FluidSimInfluenceActor : public engine::Behaviour {
public:
    std::shared_ptr<fluidInfluenceClass> fluidDetails = std::make_shared<fluidInfluenceClass>();
    engine::Ref<engine::GameObject> fluidConnectorObject;
    engine::Ref<FluidSimConnector> fluidConnectorScript;
    int fluidActorId = -1;
    bool tempDynamicCollision = false;
    bool tempAddColor = false;
    bool tempAddVelocity = false;
    bool hasBeenDisabled = false;
    bool showGizmos = true;
    bool useGPUfeatures = true;
    bool collisionFoldout = true;
    bool colorFoldout = true;
    bool velocityFoldout = true;

    void OnEnable() override;
    void OnDisable() override;

    void ChangeActorPriority(int priority);
    void DestroyFluidInfluenceActor();

    // Editor drawing: the wire spheres the scene view would show (colour, radius).
    struct GizmoSphere {
        engine::Color color;
        float radius;
    };
    int GetGizmoSpheres(GizmoSphere out[3]) const;

private:
    bool registered_ = false;
};
