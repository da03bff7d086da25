#include "engine/gpu/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gpu/Graphics.h"

namespace engine::gpu {

namespace {
bool g_emulatedGpu = [] {
    const char* env = std::getenv("NIGHTCAFE_EMULATED_GPU");
    return env != nullptr && env[0] == '1';
}();

int ClampIndex(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

// Floor of a float that may be NaN or far outside the texture, clamped before the conversion.
int FloorClamped(float v, int size) {
    if (!(v > -1.0f)) return -1;
    if (v >= static_cast<float>(size)) return size;
    return static_cast<int>(std::floor(v));
}
}  // namespace

Vector4 Texture::Sample(Vector2 uv, FilterMode mode) const {
    if (mode == FilterMode::Point) {
        float fx = uv.x * width_;
        float fy = uv.y * height_;
        return Texel(ClampIndex(FloorClamped(fx, width_), width_), ClampIndex(FloorClamped(fy, height_), height_));
    }
    float fx = uv.x * width_ - 0.5f;
    float fy = uv.y * height_ - 0.5f;
    if (std::isnan(fx)) fx = 0;
    if (std::isnan(fy)) fy = 0;
    fx = std::clamp(fx, -1.0f, static_cast<float>(width_));
    fy = std::clamp(fy, -1.0f, static_cast<float>(height_));
    float flx = std::floor(fx);
    float fly = std::floor(fy);
    float tx = fx - flx;
    float ty = fy - fly;
    int x0 = static_cast<int>(flx);
    int y0 = static_cast<int>(fly);
    int x1 = ClampIndex(x0 + 1, width_);
    int y1 = ClampIndex(y0 + 1, height_);
    x0 = ClampIndex(x0, width_);
    y0 = ClampIndex(y0, height_);
    Vector4 a = Texel(x0, y0), b = Texel(x1, y0), c = Texel(x0, y1), d = Texel(x1, y1);
    Vector4 bottom = a * (1 - tx) + b * tx;
    Vector4 top = c * (1 - tx) + d * tx;
    return bottom * (1 - ty) + top * ty;
}

Texture2D::Texture2D(int w, int h, bool /*mipChain*/, bool linear)
    : Texture(w, h), pixels_(static_cast<size_t>(width_) * height_), linear_(linear) {}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = ToColor32(c);
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(pixels_[static_cast<size_t>(ClampIndex(y, height_)) * width_ + ClampIndex(x, width_)]);
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    size_t n = std::min(pixels.size(), pixels_.size());
    std::copy_n(pixels.begin(), n, pixels_.begin());
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    size_t n = std::min(pixels.size(), pixels_.size());
    for (size_t i = 0; i < n; ++i) pixels_[i] = ToColor32(pixels[i]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Same filter as the passes, but on the CPU-side pixels.
    float fx = u * width_ - 0.5f;
    float fy = v * height_ - 0.5f;
    if (std::isnan(fx)) fx = 0;
    if (std::isnan(fy)) fy = 0;
    fx = std::clamp(fx, -1.0f, static_cast<float>(width_));
    fy = std::clamp(fy, -1.0f, static_cast<float>(height_));
    float flx = std::floor(fx), fly = std::floor(fy);
    float tx = fx - flx, ty = fy - fly;
    int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
    auto px = [&](int x, int y) { return ToVector4(GetPixel(x, y)); };
    Vector4 bottom = px(x0, y0) * (1 - tx) + px(x0 + 1, y0) * tx;
    Vector4 top = px(x0, y0 + 1) * (1 - tx) + px(x0 + 1, y0 + 1) * tx;
    return ColorFromVector4(bottom * (1 - ty) + top * ty);
}

void Texture2D::Apply() {
    uploaded_.assign(pixels_.begin(), pixels_.end());
    ++version_;
    Graphics::NotifyUpload(*this);
}

Vector4 Texture2D::Texel(int x, int y) const {
    // Nothing uploaded yet reads as zero; the upload copy is made by the first Apply only.
    if (uploaded_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    Color32 c = uploaded_[static_cast<size_t>(y) * width_ + x];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

RenderTexture::RenderTexture(int w, int h, int /*depth*/, RenderTextureFormat format, ColorSpace /*space*/)
    : Texture(w, h), format_(format) {}

bool RenderTexture::Create() {
    if (created_) return true;
    if (!GpuSettings::SupportsRenderTextureFormat(format_)) return false;
    data_.assign(static_cast<size_t>(width_) * height_, Vector4{});
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    data_.clear();
    data_.shrink_to_fit();
    created_ = false;
}

Vector4 RenderTexture::Texel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return data_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::Fill(Vector4 v) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Write(x, y, v);
}

void GpuSettings::SetEmulatedGpuEnabled(bool on) { g_emulatedGpu = on; }
bool GpuSettings::EmulatedGpuEnabled() { return g_emulatedGpu; }
bool GpuSettings::SupportsRenderTextureFormat(RenderTextureFormat format) {
    if (format == RenderTextureFormat::ARGB32) return true;
    return g_emulatedGpu;
}

}  // namespace engine::gpu
