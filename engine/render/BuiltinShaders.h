#pragma once
// The engine's own shaders, compiled by the device on first use (Unlit and UnlitAdditive
// are in the ShaderRegistry too; content registers its own looks beside them):
//   Unlit    texture times colour, alpha blended: sprites, lines, trails, particles.
//   Ui       the UI draw list: tinted sprites, glyphs from the font atlas, and rounded
//            rectangles and shadows drawn as signed distances.
//   UiRectHoleMask, UiCircleHoleMask
//            materials for UI images, drawn by the Ui program's hole mode: the image's
//            colour everywhere but a hole placed by the material's "_Center" (canvas
//            units) and "_SliderX"/"_SliderY" (half width/height, its corners rounded by
//            "_Radius") or "_Slider" (radius).
// MeshVertexSource is the vertex stage every mesh shader may share: it passes the world
// position, normal, object position, uv, and the vertex times instance colours (the main
// colour and the shader's instanced vector, Shader::instancedVector) on to the fragment stage.

#include "engine/render/Shader.h"

#include <memory>

namespace engine {

class BuiltinShaders {
  public:
    static const char* MeshVertexSource();
    /// The fragment stage's inputs from MeshVertexSource and its output `o_color`: put after
    /// the version and precision lines, before a mesh shader's own body.
    static const char* MeshFragmentInputs();
    static std::shared_ptr<Shader> Unlit();
    static std::shared_ptr<Shader> UnlitAdditive();
    static std::shared_ptr<Shader> UiRectHoleMask();
    static std::shared_ptr<Shader> UiCircleHoleMask();
    /// A private copy for each device.
    static std::unique_ptr<Shader> CreateUi();
};

}  // namespace engine
