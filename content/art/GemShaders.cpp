#include "content/art/GemShaders.h"

#include "Scripts/GemLook.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/ShaderRegistry.h"

namespace content {

namespace {
// Shared by the gem and bracelet fragment shaders.
const char* const kGemLighting = R"(
uniform vec3 u_CameraPos;
uniform vec3 u_CameraForward;
uniform float u_Orthographic;
uniform float _Iridescence;

vec3 ViewDirection(vec3 worldPos) {
    return u_Orthographic > 0.5 ? -u_CameraForward : normalize(u_CameraPos - worldPos);
}

// A polished stone: the body is deep at the silhouette and lit from within on the side
// away from the key light (light passes through and gathers there), with a sharp glint
// and a broad sheen from a soft key light at the upper left, and a thin bright rim.
vec3 GemColor(vec3 N, vec3 V, vec3 base, vec3 highlight, float iridescence) {
    vec3 L = normalize(vec3(-0.45, 0.6, -0.65));
    float ndv = clamp(dot(N, V), 0.0, 1.0);
    float wrap = clamp(dot(N, L) * 0.5 + 0.5, 0.0, 1.0);
    vec3 through = normalize(vec3(0.5, -0.62, -0.6));
    float glow = pow(clamp(dot(N, through), 0.0, 1.0), 2.4);
    float core = smoothstep(0.05, 0.95, ndv);

    vec3 body = mix(base * 0.42, base, core);
    body = mix(body, highlight, 0.42 * glow * core + 0.2 * core * core);
    vec3 color = body * (0.58 + 0.52 * wrap);

    vec3 H = normalize(L + V);
    float ndh = max(dot(N, H), 0.0);
    color += vec3(1.0) * (pow(ndh, 110.0) * 1.2 + pow(ndh, 18.0) * 0.14);
    vec3 H2 = normalize(normalize(vec3(0.55, -0.35, -0.75)) + V);
    color += highlight * pow(max(dot(N, H2), 0.0), 36.0) * 0.22;
    float rim = pow(1.0 - ndv, 3.0);
    color += mix(highlight, vec3(1.0), 0.3) * rim * 0.4;

    if (iridescence > 0.0) {
        // Thin-film play of colour, strongest towards the edge, over a milky body.
        vec3 film = 0.5 + 0.5 * cos(6.2832 * (vec3(0.0, 0.33, 0.67) + ndv * 0.9 + N.x * 0.2 - N.y * 0.15));
        float amount = iridescence * (0.25 + 0.35 * (1.0 - ndv));
        color = mix(color, color * (0.8 + 0.4 * film), amount);
    }
    return clamp(color, 0.0, 1.0);
}
)";

// Calls ViewDirection, GemColor and GemCoverage without declaring them; they come from the pieces
// LitFragment places before this text. The coverage piece decides the alpha, which is how the same
// body serves a hard and a soft outline.
const char* const kGemFragment = R"(
uniform sampler2D u_MainTex;
void main() {
    vec3 N = normalize(v_normal);
    vec3 V = ViewDirection(v_worldPos);
    // An optional pattern over the sphere's uv (bands, flecks): rgb the inclusion's colour,
    // alpha 1 - how much of it shows, so the white default shows none.
    vec4 vein = texture(u_MainTex, v_uv);
    vec3 base = mix(v_color.rgb, vein.rgb, 1.0 - vein.a);
    o_color = vec4(GemColor(N, V, base, v_color2.rgb, _Iridescence), GemCoverage(N, V));
}
)";

const char* const kBraceletFragment = R"(
uniform float _FillAmount;
uniform sampler2D u_MainTex;
void main() {
    vec3 N = normalize(v_normal);
    vec3 V = ViewDirection(v_worldPos);
    // A palette texture: column u is a bead's slot, the top row its base colour (alpha
    // below 1 makes it shimmer like the opal), the bottom row its highlight. The white
    // default leaves the vertex colours as they are.
    vec4 base = texture(u_MainTex, vec2(v_uv.x, 0.25));
    vec3 highlight = texture(u_MainTex, vec2(v_uv.x, 0.75)).rgb;
    float shimmer = max(_Iridescence, 1.0 - base.a);
    vec3 color = GemColor(N, V, v_color.rgb * base.rgb, v_color2.rgb * highlight, shimmer);
    float above = v_objPos.y - _FillAmount;
    if (above > 0.0) {
        // Not yet filled: a pale, quiet ghost of the bead keeps the bracelet's shape.
        float shade = clamp(dot(N, normalize(vec3(-0.45, 0.6, -0.65))) * 0.5 + 0.5, 0.0, 1.0);
        color = vec3(0.80, 0.79, 0.83) * (0.78 + 0.22 * shade);
    }
    float band = 1.0 - smoothstep(0.0, 0.22, abs(above));
    color = mix(color, vec3(1.0, 0.97, 0.88), band * 0.55);
    o_color = vec4(color, 1.0);
}
)";

// How much of the pixel the bead covers. Gem: all of it. SoftGem: the outline fades over its
// last pixel: dot(N, V) falls to 0 at the silhouette, and its change across the screen says
// how many pixels away that is.
const char* const kFullCoverage = R"(
float GemCoverage(vec3 N, vec3 V) { return 1.0; }
)";
const char* const kSoftOutline = R"(
float GemCoverage(vec3 N, vec3 V) {
    float facing = max(dot(N, V), 0.0);
    float perPixel = length(vec2(dFdx(facing), dFdy(facing)));
    return clamp(facing / max(perPixel, 1e-4), 0.0, 1.0);
}
)";

std::string LitFragment(const char* body, const char* coverage = kFullCoverage) {
    return std::string("#version 300 es\nprecision highp float;\n") +
           engine::BuiltinShaders::MeshFragmentInputs() + kGemLighting + coverage + body;
}

// Returns the shader it registers, so a getter can create, register and store it in a single
// static initialiser.
std::shared_ptr<engine::Shader> Registered(std::shared_ptr<engine::Shader> shader) {
    engine::ShaderRegistry::Register(shader);
    return shader;
}
}  // namespace

// The returned shaders are dropped; calling the getters is what registers them. Running this
// again, or after a getter was used, registers nothing twice.
void GemShaders::Register() {
    Gem();
    SoftGem();
    Bracelet();
}

std::shared_ptr<engine::Shader> GemShaders::Gem() {
    static auto shader = Registered(std::make_shared<engine::Shader>(
        "Gem", engine::BuiltinShaders::MeshVertexSource(), LitFragment(kGemFragment),
        engine::BlendMode::Opaque, GemLook::HighlightColor));
    return shader;
}

std::shared_ptr<engine::Shader> GemShaders::SoftGem() {
    static auto shader = Registered(
        std::make_shared<engine::Shader>("SoftGem", engine::BuiltinShaders::MeshVertexSource(),
                                         LitFragment(kGemFragment, kSoftOutline),
                                         engine::BlendMode::Coverage, GemLook::HighlightColor));
    return shader;
}

std::shared_ptr<engine::Shader> GemShaders::Bracelet() {
    static auto shader = Registered(std::make_shared<engine::Shader>(
        "Bracelet", engine::BuiltinShaders::MeshVertexSource(), LitFragment(kBraceletFragment),
        engine::BlendMode::Opaque, GemLook::HighlightColor));
    return shader;
}

}  // namespace content
