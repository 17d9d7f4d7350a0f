#pragma once
// Shader: GLSL ES 3.00 source for a vertex and a fragment stage. The device compiles a
// shader the first time it draws with it, once; a failure is logged with the offending
// source line and draws with that shader are skipped.
//
// Inputs every shader may declare (the device binds what a shader uses):
//   vertex attributes 0..4: a_position, a_normal, a_uv, a_color, a_extra (MeshVertex)
//   instance attributes 5..11: a_model (mat4, 5..8), a_instColor, a_instColor2, a_instParams
//   uniforms: u_ViewProj, u_CameraPos, u_CameraForward, u_Orthographic, u_Time,
//             u_MainTex (unit 0), u_AtlasTex (unit 1), u_TargetSize,
//             and every float/vector property of the material under its own name.
// A shader may name one vector property that travels per instance instead (a_instColor2,
// white where a material lacks it): materials differing only in it share an instanced draw.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Coverage: an opaque shape drawn with the opaque meshes (instanced, depth written) that
/// blends its outline by the alpha its fragment shader gives it, smooth without multisampling.
enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Coverage };

class Shader {
  public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource,
           BlendMode blend = BlendMode::Opaque, std::string instancedVector = {});

    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }
    BlendMode blend() const { return blend_; }
    /// The vector property that travels per instance; empty when none does.
    const std::string& instancedVector() const { return instancedVector_; }
    uint64_t id() const { return id_; }

  private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    BlendMode blend_;
    std::string instancedVector_;
    uint64_t id_;
};

}  // namespace engine
