#include "engine/render/BuiltinShaders.h"

#include <string>

namespace engine {

namespace {
// The attribute locations must match those GlesDevice sets up: 0 to 4 per vertex, 5 to 11 per
// instance, with the matrix taking 5 to 8. v_normal is not normalised, so it carries the model's
// scale.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_extra;
layout(location = 5) in mat4 a_model;
layout(location = 9) in vec4 a_instColor;
layout(location = 10) in vec4 a_instColor2;
layout(location = 11) in vec4 a_instParams;
uniform mat4 u_ViewProj;
out vec3 v_worldPos;
out vec3 v_normal;
out vec3 v_objPos;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_color2;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = mat3(a_model) * a_normal;
    v_objPos = a_position;
    v_uv = a_uv;
    v_color = a_color * a_instColor;
    v_color2 = a_extra * a_instColor2;
    gl_Position = u_ViewProj * world;
}
)";

// Names and types must match the outputs of kMeshVertex, or the program does not link.
const char* const kMeshFragmentInputs = R"(in vec3 v_worldPos;
in vec3 v_normal;
in vec3 v_objPos;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_color2;
out vec4 o_color;
)";

// Pixels under 0.004 alpha, which takes in 1/255, are discarded so that they leave no depth
// behind.
const char* const kUnlitFragmentBody = R"(uniform sampler2D u_MainTex;
void main() {
    o_color = texture(u_MainTex, v_uv) * v_color;
    if (o_color.a < 0.004) discard;
}
)";

// Maps pixels to clip space: x 270 on a 1080 wide target gives 270 / 1080 * 2 - 1 = -0.5. Adding
// 0.5 before int() rounds the mode, so 0.9999 still reads as 1.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in float a_mode;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_shape;
uniform vec2 u_TargetSize;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
flat out int v_mode;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_mode = int(a_mode + 0.5);
    gl_Position = vec4(a_position / u_TargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// RoundedBox is negative inside: half size 50 x 20 with radius 5 at p (60, 0) gives q (15, -15),
// so 15 + 0 - 5 = 10 pixels outside. What v_shape holds depends on the mode: for 3 a centre in xy,
// then a radius in z with a negative w, or half sizes in zw; for the last branch half sizes,
// corner radius and fade width.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_MainTex;
uniform sampler2D u_AtlasTex;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
flat in int v_mode;
out vec4 o_color;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    if (v_mode == 0) {
        o_color = texture(u_MainTex, v_uv) * v_color;
    } else if (v_mode == 1) {
        o_color = vec4(v_color.rgb, v_color.a * texture(u_AtlasTex, v_uv).r);
    } else if (v_mode == 3) {
        // Outside the hole: the mask colour; the edge fades over about a pixel.
        float d = v_shape.w < 0.0 ? length(v_uv) - v_shape.z : RoundedBox(v_uv, v_shape.xy, v_shape.z);
        o_color = vec4(v_color.rgb, v_color.a * smoothstep(-0.75, 0.75, d));
    } else {
        float d = RoundedBox(v_uv, v_shape.xy, v_shape.z);
        float soft = max(v_shape.w, 0.75);
        o_color = vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d)));
    }
    if (o_color.a < 0.002) discard;
}
)";
}  // namespace

const char* BuiltinShaders::MeshVertexSource() {
    return kMeshVertex;
}

const char* BuiltinShaders::MeshFragmentInputs() {
    return kMeshFragmentInputs;
}

namespace {
std::string UnlitFragment() {
    return std::string("#version 300 es\nprecision mediump float;\n") + kMeshFragmentInputs +
           kUnlitFragmentBody;
}
}  // namespace

std::shared_ptr<Shader> BuiltinShaders::Unlit() {
    static auto shader =
        std::make_shared<Shader>("Unlit", kMeshVertex, UnlitFragment(), BlendMode::Alpha);
    return shader;
}

std::shared_ptr<Shader> BuiltinShaders::UnlitAdditive() {
    static auto shader = std::make_shared<Shader>("UnlitAdditive", kMeshVertex, UnlitFragment(),
                                                  BlendMode::Additive);
    return shader;
}

std::shared_ptr<Shader> BuiltinShaders::UiRectHoleMask() {
    static auto shader =
        std::make_shared<Shader>("UiRectHoleMask", kUiVertex, kUiFragment, BlendMode::Alpha);
    return shader;
}

std::shared_ptr<Shader> BuiltinShaders::UiCircleHoleMask() {
    static auto shader =
        std::make_shared<Shader>("UiCircleHoleMask", kUiVertex, kUiFragment, BlendMode::Alpha);
    return shader;
}

std::unique_ptr<Shader> BuiltinShaders::CreateUi() {
    return std::make_unique<Shader>("Ui", kUiVertex, kUiFragment, BlendMode::Alpha);
}

}  // namespace engine
