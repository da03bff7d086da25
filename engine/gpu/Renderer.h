#pragma once
// What a drawn surface carries: its mesh (only the bounds matter to the passes) and its own
// material. A Terrain marks a host the passes cannot draw on.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/gpu/GpuMath.h"
#include "engine/gpu/Material.h"

namespace engine::gpu {

struct Mesh {
    // Size of the mesh's local bounding box; a flat plane lies in its local x-z plane.
    Vec3 boundsSize{10, 0, 10};
};

class MeshRenderer : public engine::Behaviour {
public:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> material;
};

class Terrain : public engine::Behaviour {};

}  // namespace engine::gpu
