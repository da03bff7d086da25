#include "engine/gpu/Material.h"

#include <map>

namespace engine::gpu {

namespace {
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& ShaderTable() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> table;
    return table;
}
struct MaterialAsset {
    Resources::MaterialFactory factory = nullptr;
    std::shared_ptr<Material> instance;
};
std::map<std::string, MaterialAsset, std::less<>>& MaterialTable() {
    static std::map<std::string, MaterialAsset, std::less<>> table;
    return table;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& table = ShaderTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

const Shader* Shader::Register(std::string name, std::vector<std::string> properties, ShaderKernel kernel) {
    auto shader = std::make_unique<Shader>(name, std::move(properties), kernel);
    auto& slot = ShaderTable()[std::move(name)];
    // Materials made from an older shader of the same name keep pointing at it, so keep it.
    static std::vector<std::unique_ptr<Shader>> retired;
    if (slot) retired.push_back(std::move(slot));
    slot = std::move(shader);
    return slot.get();
}

bool Shader::Unregister(std::string_view name) {
    auto& table = ShaderTable();
    auto it = table.find(name);
    if (it == table.end()) return false;
    static std::vector<std::unique_ptr<Shader>> retired;
    retired.push_back(std::move(it->second));
    table.erase(it);
    return true;
}

Material::Material(const Shader* shader) : shader_(shader) {
    if (shader_ != nullptr) {
        declared_ = shader_->properties().size();
        props_.resize(declared_);
        for (size_t i = 0; i < declared_; ++i) props_[i].name = shader_->properties()[i];
        name = shader_->name();
    }
}

bool Material::HasProperty(std::string_view property) const {
    for (size_t i = 0; i < declared_; ++i)
        if (props_[i].name == property) return true;
    return false;
}

Material::Property* Material::Find(std::string_view property) {
    for (auto& p : props_)
        if (p.name == property) return &p;
    return nullptr;
}

const Material::Property* Material::Find(std::string_view property) const {
    for (const auto& p : props_)
        if (p.name == property) return &p;
    return nullptr;
}

Material::Property& Material::FindOrAdd(std::string_view property) {
    if (Property* p = Find(property)) return *p;
    // Undeclared properties are kept, as a real material keeps them, but no kernel reads them.
    Property added;
    added.name = std::string(property);
    props_.push_back(std::move(added));
    return props_.back();
}

void Material::SetFloat(std::string_view property, float v) {
    Property& p = FindOrAdd(property);
    p.kind = PropertyKind::Float;
    p.f = v;
}

void Material::SetVector(std::string_view property, Vector4 v) {
    Property& p = FindOrAdd(property);
    p.kind = PropertyKind::Vector;
    p.v = v;
}

void Material::SetMatrix(std::string_view property, const Matrix4x4& m) {
    Property& p = FindOrAdd(property);
    p.kind = PropertyKind::Matrix;
    p.m = m;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> t) {
    Property& p = FindOrAdd(property);
    p.kind = PropertyKind::Texture;
    p.tex = std::move(t);
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->f : 0.0f;
}
Vector4 Material::GetVector(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->v : Vector4{};
}
Matrix4x4 Material::GetMatrix(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->m : Matrix4x4::Identity();
}
const Texture* Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->tex.get() : nullptr;
}
std::shared_ptr<const Texture> Material::GetTextureShared(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->tex : nullptr;
}

void Resources::RegisterMaterial(std::string name, MaterialFactory factory) {
    MaterialTable()[std::move(name)] = MaterialAsset{factory, nullptr};
}

void Resources::UnregisterMaterial(std::string_view name) {
    auto& table = MaterialTable();
    auto it = table.find(name);
    if (it != table.end()) table.erase(it);
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view name) {
    auto& table = MaterialTable();
    auto it = table.find(name);
    if (it == table.end() || it->second.factory == nullptr) return nullptr;
    if (!it->second.instance) it->second.instance = it->second.factory();
    return it->second.instance;
}

}  // namespace engine::gpu
