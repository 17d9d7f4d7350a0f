#pragma once
// A mesh shader of the tests' own, for what the renderer does with any lit material
// (batching, keys); the game's looks live in content.

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"

#include <memory>

/// The vector property LitTestShader takes per instance.
inline constexpr const char* kTestSecondColor = "_SecondColor";

inline std::shared_ptr<engine::Shader> LitTestShader() {
    static auto shader = std::make_shared<engine::Shader>(
        "TestLit", engine::BuiltinShaders::MeshVertexSource(),
        "#version 300 es\nprecision mediump float;\nin vec4 v_color;\nout vec4 o_color;\n"
        "void main() { o_color = v_color; }\n",
        engine::BlendMode::Opaque, kTestSecondColor);
    return shader;
}
