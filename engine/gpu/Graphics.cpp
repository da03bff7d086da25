/*
 * Runs image passes on the CPU, filling a destination texel by texel from a source texture, either
 * as a copy or through a material's kernel. A single shared recorder, if set, is told of a blit
 * before its texels are written, and of uploads reported through NotifyUpload.
 */
#include "engine/gpu/Graphics.h"

namespace engine::gpu {

namespace {
PassRecorder* g_recorder = nullptr;
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination) {
    Blit(source, destination, nullptr);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material* material) {
    if (destination == nullptr || !destination->IsCreated()) return;
    if (g_recorder != nullptr) g_recorder->OnBlit(source.get(), destination, material);
    const int w = destination->width();
    const int h = destination->height();
    if (material == nullptr || material->shader() == nullptr || material->shader()->kernel() == nullptr) {
        if (!source) return;
        const bool sameSize = source->width() == w && source->height() == h;
        // A target copied onto one of its own kind: its texels already have that precision.
        const auto* target = dynamic_cast<const RenderTexture*>(source.get());
        if (sameSize && target && target != destination && target->IsCreated() &&
            target->format() == destination->format()) {
            // Equal size and format need no conversion or sampling, so the stored data is copied
            // whole.
            destination->data_ = target->data_;
            return;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Coordinates point at texel centres: at width 4, x 0 gives u 0.125. Equal sizes
                // read the texel directly instead.
                Vector2 uv{(x + 0.5f) / w, (y + 0.5f) / h};
                destination->Write(x, y, sameSize ? source->Texel(x, y) : source->Sample(uv));
            }
        return;
    }
    // A null source is passed on to the material here, while the copy path above returns without
    // writing.
    material->SetTexture("_MainTex", source);
    ShaderKernel kernel = material->shader()->kernel();
    TexelInput in;
    in.width = w;
    in.height = h;
    for (int y = 0; y < h; ++y) {
        in.y = y;
        for (int x = 0; x < w; ++x) {
            in.x = x;
            in.uv = {(x + 0.5f) / w, (y + 0.5f) / h};
            destination->Write(x, y, kernel(*material, in));
        }
    }
}

// Returns the previous recorder so that a caller can put it back. The pointer is not owned and
// must stay valid while installed; null turns recording off.
PassRecorder* Graphics::SetRecorder(PassRecorder* recorder) {
    PassRecorder* previous = g_recorder;
    g_recorder = recorder;
    return previous;
}

void Graphics::NotifyUpload(const Texture2D& texture) {
    if (g_recorder != nullptr) g_recorder->OnUpload(texture);
}

}  // namespace engine::gpu
