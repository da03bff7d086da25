#pragma once
// Shaders found by name and materials with named properties. A shader here is a C++ kernel
// that computes one destination texel; it declares the properties it reads, in an order that
// lets the kernel reach them by index instead of by name on every texel.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gpu/GpuMath.h"
#include "engine/gpu/Texture.h"

namespace engine::gpu {

class Material;

struct TexelInput {
    int x = 0, y = 0;          // destination texel
    int width = 1, height = 1; // destination size
    Vector2 uv;                // texel centre in texture coordinates
};

using ShaderKernel = Vector4 (*)(const Material& material, const TexelInput& texel);

class Shader {
public:
    Shader(std::string name, std::vector<std::string> properties, ShaderKernel kernel)
        : name_(std::move(name)), properties_(std::move(properties)), kernel_(kernel) {}
    const std::string& name() const { return name_; }
    const std::vector<std::string>& properties() const { return properties_; }
    ShaderKernel kernel() const { return kernel_; }

    // nullptr when no shader of that name is registered.
    static const Shader* Find(std::string_view name);
    // Adds or replaces a shader; returns the registered one.
    static const Shader* Register(std::string name, std::vector<std::string> properties, ShaderKernel kernel);
    // Removes a shader (tests use it to simulate a missing one); true when one was removed.
    static bool Unregister(std::string_view name);

private:
    std::string name_;
    std::vector<std::string> properties_;
    ShaderKernel kernel_;
};

enum class PropertyKind { None, Float, Vector, Matrix, Texture };

class Material {
public:
    explicit Material(const Shader* shader);

    const Shader* shader() const { return shader_; }
    std::string name;

    // Expires when this material goes: tweens and other late writers watch it. A copy is a new
    // material with a token of its own.
    std::weak_ptr<char> AliveToken() const { return alive_.token; }

    // True when the shader declares the property.
    bool HasProperty(std::string_view property) const;

    void SetFloat(std::string_view property, float v);
    void SetVector(std::string_view property, Vector4 v);
    void SetColor(std::string_view property, Color c) { SetVector(property, ToVector4(c)); }
    void SetMatrix(std::string_view property, const Matrix4x4& m);
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> t);

    float GetFloat(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const { return ColorFromVector4(GetVector(property)); }
    Matrix4x4 GetMatrix(std::string_view property) const;
    const Texture* GetTexture(std::string_view property) const;
    std::shared_ptr<const Texture> GetTextureShared(std::string_view property) const;

    // Fast access for kernels: index = position in the shader's property list.
    float FloatAt(int index) const { return props_[static_cast<size_t>(index)].f; }
    Vector4 VectorAt(int index) const { return props_[static_cast<size_t>(index)].v; }
    const Matrix4x4& MatrixAt(int index) const { return props_[static_cast<size_t>(index)].m; }
    const Texture* TextureAt(int index) const { return props_[static_cast<size_t>(index)].tex.get(); }

private:
    struct Property {
        std::string name;
        PropertyKind kind = PropertyKind::None;
        float f = 0;
        Vector4 v;
        Matrix4x4 m;
        std::shared_ptr<const Texture> tex;
    };
    Property* Find(std::string_view property);
    const Property* Find(std::string_view property) const;
    Property& FindOrAdd(std::string_view property);

    struct Life {
        std::shared_ptr<char> token = std::make_shared<char>(0);
        Life() = default;
        Life(const Life&) : Life() {}
        Life& operator=(const Life&) { return *this; }
    };

    const Shader* shader_;
    Life alive_;
    size_t declared_ = 0;
    std::vector<Property> props_;
};

// Named material assets, as a resources folder would hold them.
struct Resources {
    using MaterialFactory = std::shared_ptr<Material> (*)();
    static void RegisterMaterial(std::string name, MaterialFactory factory);
    static void UnregisterMaterial(std::string_view name);
    // The shared asset of that name, made on first use; nullptr when unknown.
    static std::shared_ptr<Material> LoadMaterial(std::string_view name);
};

}  // namespace engine::gpu
