#pragma once
// What one influence actor does where it stands: solid discs (static or moving), colour and
// push. The actor owns the record; the connector and the simulation share it.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/gpu/GpuMath.h"
#include "engine/gpu/Texture.h"

class fluidInfluenceClass {
public:
    bool staticCollision = false;
    bool dynamicCollision = false;
    bool useCollisionMaskTexture = false;
    std::shared_ptr<engine::gpu::Texture2D> collisionMaskTexture;
    float collisionStrength = 1.0f;
    float collisionSize = 0.5f;
    float collisionFalloff = 0.8f;
    float moveVelocityMultiplier = 1.0f;

    bool addColor = true;
    bool useColorMaskTexture = false;
    std::shared_ptr<engine::gpu::Texture2D> colorMaskTexture;
    engine::Color colorValue{1, 1, 1, 1};
    float colorSize = 0.5f;
    float colorFalloff = 0.5f;

    bool addVelocity = true;
    bool useVelocityMaskTexture = false;
    std::shared_ptr<engine::gpu::Texture2D> velocityMaskTexture;
    float velocityStrength = 0.5f;
    float velocitySize = 0.5f;
    float velocityFalloff = 0.5f;

    // The actor's object: its transform is where the actor is. Reads as empty once destroyed.
    engine::Ref<engine::GameObject> myTransform;
    engine::Vector3 lastFramePosition;
    float lastFrameTime = 0.0f;
    // 5 first down to 1; set through FluidSimInfluenceActor::ChangeActorPriority.
    int actorPriority = 3;
    bool multiplySizeByScale = false;

    // nullptr once the actor's object is gone.
    engine::Transform* transform() const {
        engine::GameObject* go = myTransform.get();
        return go ? &go->transform() : nullptr;
    }
};
