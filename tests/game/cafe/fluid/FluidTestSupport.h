/*
 * Builds the objects the fluid tests work on. Each builder creates a game object, lets the caller
 * adjust the new component and only then flushes creation, so the settings are in place when the
 * component starts up. The remaining helpers look up the connector and read back the simulation's
 * CPU pixels.
 */
#pragma once
// Builds a fluid surface (a 10 x 10 plane at the origin) and influence actors for the tests.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/gpu/Renderer.h"
#include "game/cafe/fluid/FluidSimConnector.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/fluid/FluidSimScript.h"
#include "game/cafe/fluid/FluidSimShaders.h"

namespace fluid_test {

inline FluidSimScript* MakeSim(const std::function<void(FluidSimScript&)>& configure = {}, bool withMaterial = true) {
    engine::GameObject* host = engine::GameObject::Create("FluidSim");
    auto* renderer = host->AddComponent<engine::gpu::MeshRenderer>();
    if (withMaterial)
        renderer->material = std::make_shared<engine::gpu::Material>(engine::gpu::Shader::Find("Unlit/FluidSimSimple"));
    auto* sim = host->AddComponent<FluidSimScript>();
    // Keeps the simulation on the CPU, whose buffers ColorAt reads. The callback runs afterwards
    // and can override it.
    sim->useGpuMethod = false;
    if (configure) configure(*sim);
    engine::Engine::FlushCreation();
    return sim;
}

inline FluidSimInfluenceActor* MakeActor(engine::Vector3 position,
                                         const std::function<void(fluidInfluenceClass&)>& configure = {}) {
    engine::GameObject* go = engine::GameObject::Create("Actor");
    go->transform().localPosition = position;
    auto* actor = go->AddComponent<FluidSimInfluenceActor>();
    // Colour and velocity start switched off, so a test opts in to the effects it wants.
    auto& r = *actor->fluidDetails;
    r.addColor = false;
    r.addVelocity = false;
    if (configure) configure(r);
    engine::Engine::FlushCreation();
    return actor;
}

// Returns null as long as no object with the connector's name exists.
inline FluidSimConnector* Connector() {
    engine::GameObject* go = engine::FindGameObject(FluidSimConnector::kObjectName);
    return go ? go->GetComponent<FluidSimConnector>() : nullptr;
}

// Pixels are stored row by row: at a resolution of 64, (32, 32) is element 2080. Both coordinates
// must be below the resolution.
inline engine::gpu::Color32 ColorAt(const FluidSimScript& s, int x, int y) {
    return s.cpu.fluidRenderTextureSourceFreeTempSA[static_cast<size_t>(y * s.cpu.resolutionHidden + x)];
}

}  // namespace fluid_test
