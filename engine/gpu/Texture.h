#pragma once
// Textures of the image-pass layer. Everything runs on the processor: a render texture is a
// grid of half-precision RGBA texels, a Texture2D is CPU-writable 8-bit RGBA whose pixels reach
// the passes only after Apply(), as an upload would.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/GpuMath.h"

namespace engine::gpu {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp };
enum class ColorSpace { Linear, Gamma };

class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    std::string name;

    // The texel as the passes see it (0 outside or when there is nothing to read).
    virtual Vector4 Texel(int x, int y) const = 0;
    // Sampling at a texture coordinate with clamped addressing and the texture's filter; texel
    // centres lie at ((i + 0.5) / width, (j + 0.5) / height).
    Vector4 Sample(Vector2 uv) const { return Sample(uv, filterMode); }
    Vector4 Sample(Vector2 uv, FilterMode mode) const;

protected:
    Texture(int w, int h) : width_(w < 1 ? 1 : w), height_(h < 1 ? 1 : h) {}
    int width_;
    int height_;
};

// CPU-writable 8-bit RGBA texture, row 0 at the bottom.
class Texture2D : public Texture {
public:
    Texture2D(int w, int h, bool mipChain = false, bool linear = true);

    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Bilinear sample of the CPU-side pixels at (u, v), clamped.
    Color GetPixelBilinear(float u, float v) const;
    // Makes the CPU-side pixels visible to the passes.
    void Apply();

    Vector4 Texel(int x, int y) const override;
    const std::vector<Color32>& UploadedPixels() const { return uploaded_; }
    bool linear() const { return linear_; }
    // Counts uploads, so a renderer streams the pixels again only when they changed.
    uint64_t version() const { return version_; }

private:
    std::vector<Color32> pixels_;
    std::vector<Color32> uploaded_;
    bool linear_;
    uint64_t version_ = 0;
};

enum class RenderTextureFormat { ARGBHalf, ARGB32 };

// A pass target of four half-float channels. Create() allocates it, unless this device cannot
// make such targets (see GpuSettings).
class RenderTexture : public Texture {
public:
    RenderTexture(int w, int h, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGBHalf,
                  ColorSpace space = ColorSpace::Linear);

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    RenderTextureFormat format() const { return format_; }

    Vector4 Texel(int x, int y) const override;
    // Stores a texel with the target's precision.
    void Write(int x, int y, Vector4 v) {
        if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
        if (format_ == RenderTextureFormat::ARGBHalf) {
            v = {ToHalfPrecisionFast(v.x), ToHalfPrecisionFast(v.y), ToHalfPrecisionFast(v.z), ToHalfPrecisionFast(v.w)};
        } else {
            v = {Clamp01(v.x), Clamp01(v.y), Clamp01(v.z), Clamp01(v.w)};
        }
        data_[static_cast<size_t>(y) * width_ + x] = v;
    }
    void Fill(Vector4 v);
    const std::vector<Vector4>& Data() const { return data_; }

private:
    friend struct Graphics;
    std::vector<Vector4> data_;
    RenderTextureFormat format_;
    bool created_ = false;
};

// Device capabilities. Half-float render targets are only "supported" when the emulated GPU is
// switched on: on a processor the CPU solver is the fast one, so the game prefers it.
struct GpuSettings {
    static void SetEmulatedGpuEnabled(bool on);
    static bool EmulatedGpuEnabled();
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
};

}  // namespace engine::gpu
