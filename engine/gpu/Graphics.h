#pragma once
// Full-screen passes. Blit runs the material's kernel for every texel of the destination with
// the source bound as "_MainTex"; without a material it copies the source.
#include <memory>

#include "engine/gpu/Material.h"
#include "engine/gpu/Texture.h"

namespace engine::gpu {

// Sees every pass and upload; tests install one to check pass order and uploaded bytes.
class PassRecorder {
public:
    virtual ~PassRecorder() = default;
    virtual void OnBlit(const Texture* source, const RenderTexture* destination, const Material* material) = 0;
    virtual void OnUpload(const Texture2D& /*texture*/) {}
};

struct Graphics {
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination);
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material* material);
    // Installs a recorder (nullptr removes it); returns the previous one.
    static PassRecorder* SetRecorder(PassRecorder* recorder);
    static void NotifyUpload(const Texture2D& texture);
};

}  // namespace engine::gpu
