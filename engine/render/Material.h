#pragma once
// Material: a shader plus its inputs: a main colour and texture, and named float, vector
// and texture properties. Each float or vector property reaches the shader as a uniform of
// the same name.
//
// Batching: draws of one mesh whose materials have the same shader, main texture and
// properties are drawn as one instanced call; the main colour and the vector property the
// shader names as instanced (Shader::instancedVector) travel per instance, so materials that
// differ only in those share one call.

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Material {
  public:
    explicit Material(std::shared_ptr<Shader> shader);

    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture> mainTexture;

    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 c) { color_ = c; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    void SetVector(const std::string& name, glm::vec4 value);
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f)) const;
    /// The shader's instanced vector property, white when the material (or shader) has none.
    glm::vec4 InstancedVector() const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

    /// Equal for materials that may share an instanced draw (see above).
    uint64_t BatchKey() const;

  private:
    glm::vec4 color_{1.0f};
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    mutable uint64_t batchKey_ = 0;
    mutable bool batchKeyDirty_ = true;
};

}  // namespace engine
