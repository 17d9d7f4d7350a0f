#include "engine/render/Material.h"

#include <cstring>
#include <functional>

namespace engine {

namespace {
// Depends on the hash so far, so the same values mixed in another order give another result.
void Mix(uint64_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    batchKeyDirty_ = true;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetVector(const std::string& name, glm::vec4 value) {
    vectors_[name] = value;
    batchKeyDirty_ = true;
}

glm::vec4 Material::GetVector(const std::string& name, glm::vec4 fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
    batchKeyDirty_ = true;
}

glm::vec4 Material::InstancedVector() const {
    if (!shader || shader->instancedVector().empty()) return glm::vec4(1.0f);
    return GetVector(shader->instancedVector(), glm::vec4(1.0f));
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

uint64_t Material::BatchKey() const {
    // The main texture can be swapped without a setter, so it is mixed in on every call.
    if (batchKeyDirty_) {
        uint64_t h = shader ? shader->id() : 0;
        std::hash<std::string> text;
        for (const auto& [name, value] : floats_) Mix(h, text(name) ^ Bits(value));
        const std::string* instanced = shader ? &shader->instancedVector() : nullptr;
        for (const auto& [name, value] : vectors_) {
            if (instanced && name == *instanced) continue;
            Mix(h, text(name));
            for (int i = 0; i < 4; ++i) Mix(h, Bits(value[i]));
        }
        for (const auto& [name, value] : textures_) Mix(h, text(name) ^ (value ? value->id() : 0));
        batchKey_ = h;
        batchKeyDirty_ = false;
    }
    uint64_t h = batchKey_;
    Mix(h, mainTexture ? mainTexture->id() : 0);
    return h;
}

}  // namespace engine
