#include "content/art/GemImage.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace content {

using engine::Texture;
using engine::TextureFormat;

namespace {
float Saturate(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Eases from 0 at a to 1 at b; the two must differ, since their difference is the divisor.
float Smoothstep(float a, float b, float x) {
    float t = Saturate((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Keep in step with GemColor in GemShaders.cpp: the same light, weights and exponents.
glm::vec3 GemColor(glm::vec3 n, glm::vec3 v, glm::vec3 base, glm::vec3 highlight,
                   float iridescence) {
    // Directions point from the surface outwards, and negative z faces the viewer: this light
    // stands at the upper left, in front of the bead.
    const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.6f, -0.65f));
    float ndv = Saturate(glm::dot(n, v));
    float wrap = Saturate(glm::dot(n, light) * 0.5f + 0.5f);
    float glow =
        std::pow(Saturate(glm::dot(n, glm::normalize(glm::vec3(0.5f, -0.62f, -0.6f)))), 2.4f);
    float core = Smoothstep(0.05f, 0.95f, ndv);
    glm::vec3 body = glm::mix(base * 0.42f, base, core);
    body = glm::mix(body, highlight, 0.42f * glow * core + 0.2f * core * core);
    glm::vec3 color = body * (0.58f + 0.52f * wrap);
    float ndh = std::max(glm::dot(n, glm::normalize(light + v)), 0.0f);
    // Two highlights from one half vector: exponent 110 gives the small sharp glint, 18 the wide
    // faint sheen.
    color += glm::vec3(std::pow(ndh, 110.0f) * 1.2f + std::pow(ndh, 18.0f) * 0.14f);
    glm::vec3 h2 = glm::normalize(glm::normalize(glm::vec3(0.55f, -0.35f, -0.75f)) + v);
    color += highlight * std::pow(std::max(glm::dot(n, h2), 0.0f), 36.0f) * 0.22f;
    float rim = std::pow(1.0f - ndv, 3.0f);
    color += glm::mix(highlight, glm::vec3(1.0f), 0.3f) * rim * 0.4f;
    if (iridescence > 0.0f) {
        // Phases a third of a cycle apart make red, green and blue peak at different angles. The
        // film value scales the colour by 0.8 to 1.2 before it is mixed in.
        glm::vec3 phase = glm::vec3(0.0f, 0.33f, 0.67f) + ndv * 0.9f + n.x * 0.2f - n.y * 0.15f;
        glm::vec3 film = 0.5f + 0.5f * glm::cos(6.2832f * phase);
        float amount = iridescence * (0.25f + 0.35f * (1.0f - ndv));
        color = glm::mix(color, color * (0.8f + 0.4f * film), amount);
    }
    return glm::clamp(color, 0.0f, 1.0f);
}
}  // namespace

namespace {
/// The pattern at the sphere point `n`, bilinear, wrapping round in u like the GPU's repeat.
glm::vec4 PatternAt(const Texture& pattern, glm::vec3 n) {
    constexpr float kTau = 6.2831853f;
    // Mesh::Sphere: n = (sin phi cos theta, cos phi, sin phi sin theta), u = theta / tau, v = phi /
    // pi.
    float theta = std::atan2(n.z, n.x);
    // atan2 returns -pi..pi, while u needs a full positive turn. The point facing the viewer, n =
    // (0, 0, -1), gives -pi/2, becomes 3pi/2, and so u = 0.75 and v = 0.5.
    if (theta < 0.0f) theta += kTau;
    float u = theta / kTau, v = std::acos(std::clamp(n.y, -1.0f, 1.0f)) / 3.14159265f;
    const int w = pattern.width(), h = pattern.height();
    // Texel centres lie at half positions, hence the 0.5. x may fall to -0.5 and wraps round
    // later; y is clamped because the poles do not wrap.
    float x = u * w - 0.5f, y = std::clamp(v * h - 0.5f, 0.0f, h - 1.0f);
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(y);
    float fx = x - x0, fy = y - y0;
    auto texel = [&](int tx, int ty) {
        // The remainder of a negative number is negative in C++, so w is added before the second
        // one: column -1 becomes w - 1.
        tx = ((tx % w) + w) % w;
        ty = std::min(ty, h - 1);
        const uint8_t* p = &pattern.pixels()[(static_cast<size_t>(ty) * w + tx) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                    glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}
}  // namespace

std::shared_ptr<Texture> GemImage::Paint(int size, glm::vec4 base, glm::vec4 highlight,
                                         float iridescence, const Texture* pattern) {
    // PatternAt reads four bytes a texel, so a texture in another format is ignored and the bead
    // painted plain.
    if (pattern && (pattern->format() != TextureFormat::Rgba8 || pattern->width() < 1))
        pattern = nullptr;
    size = std::max(size, 2);
    auto texture = std::make_shared<Texture>(size, size);
    std::vector<uint8_t>& px = texture->EditPixels();
    const float radius = size * 0.5f;
    const glm::vec3 toViewer(0.0f, 0.0f, -1.0f);  // the camera looks down +z
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centre relative to the middle, y up (row 0 is the top).
            float dx = (x + 0.5f - radius) / radius, dy = (radius - y - 0.5f) / radius;
            float r = std::sqrt(dx * dx + dy * dy);
            // Distance to the outline in pixels plus a half: a pixel centred on the outline is
            // half covered, and one half a pixel further out not at all.
            float coverage = Saturate((1.0f - r) * radius + 0.5f);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            if (coverage <= 0.0f) continue;
            // Keeps the root below positive for edge pixels whose centre lies on or past the
            // outline; they are lit with a normal from just inside it. The 1e-6 guards the middle
            // pixel of an odd size, where r is 0.
            float rc = std::min(r, 0.999f);
            glm::vec3 n(dx * rc / std::max(r, 1e-6f), dy * rc / std::max(r, 1e-6f),
                        -std::sqrt(1.0f - rc * rc));
            glm::vec3 body = glm::vec3(base);
            if (pattern) {
                glm::vec4 vein = PatternAt(*pattern, n);
                body = glm::mix(body, glm::vec3(vein), 1.0f - vein.a);
            }
            glm::vec3 c = GemColor(n, toViewer, body, glm::vec3(highlight), iridescence);
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i] * 255.0f + 0.5f);
            // Coverage goes into alpha alone; the colour is stored undimmed, so the edge does not
            // darken when blended.
            p[3] = static_cast<uint8_t>(coverage * base.a * 255.0f + 0.5f);
        }
    return texture;
}

}  // namespace content
