/*
 * Computes a stone's inclusions as a small texture wrapped round a sphere. PaintGemPattern finds
 * the sphere point behind each texel, MarkAt tells how strongly the two inclusion colours show
 * there, and the two are layered into one colour with inverted alpha. The irregularity comes from
 * Noise and Fbm, which depend on the point alone, so the same pattern paints the same pixels each
 * time.
 */
#include "content/art/GemPatterns.h"

#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr int kWidth = 128, kHeight = 64;

// Gives a lattice corner a repeatable value in 0..1. The arithmetic is unsigned, so negative
// coordinates and overflow simply wrap.
float Hash(int x, int y, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

/// Smooth value noise in 0..1.
float Noise(glm::vec3 p) {
    glm::vec3 f = glm::floor(p), t = p - f;
    // Eases the weights so the slope is zero at cell borders; with plain linear weights the
    // lattice would show as creases.
    t = t * t * (3.0f - 2.0f * t);
    int x = static_cast<int>(f.x), y = static_cast<int>(f.y), z = static_cast<int>(f.z);
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    float x00 = lerp(Hash(x, y, z), Hash(x + 1, y, z), t.x);
    float x10 = lerp(Hash(x, y + 1, z), Hash(x + 1, y + 1, z), t.x);
    float x01 = lerp(Hash(x, y, z + 1), Hash(x + 1, y, z + 1), t.x);
    float x11 = lerp(Hash(x, y + 1, z + 1), Hash(x + 1, y + 1, z + 1), t.x);
    return lerp(lerp(x00, x10, t.y), lerp(x01, x11, t.y), t.z);
}

// The weights add up to 1, which keeps the sum in 0..1. The odd scale and offset stop the two
// lattices from lining up.
float Fbm(glm::vec3 p) {
    return 0.65f * Noise(p) + 0.35f * Noise(p * 2.03f + 7.1f);
}

// The edges may be given in falling order, and then the result falls as x grows: Smooth(0.45, 0.2,
// x) is 1 up to 0.2, 0.5 at 0.325 and 0 from 0.45. MarkAt relies on this; the edges must differ.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

struct Mark {
    float first = 0.0f;   ///< 0..1 of the first colour's most
    float second = 0.0f;  ///< 0..1 of the second's
};

Mark MarkAt(GemPatternKind kind, glm::vec3 p) {
    const float warp = Fbm(p * 2.2f + 3.0f);
    switch (kind) {
        case GemPatternKind::Bands: {
            // Height alone turns the sine by 0.85 * 16 = 13.6 per unit, a little over four bands
            // from pole to pole. The first colour takes the crests and the second the troughs, so
            // they do not overlap.
            float f = std::sin((p.y * 0.85f + p.x * 0.35f + 0.45f * warp) * 16.0f);
            return {Smooth(0.2f, 0.7f, f), Smooth(0.55f, 0.95f, -f) * 0.8f};
        }
        case GemPatternKind::Stripes: {
            float f = std::sin((p.y + 0.32f * warp + 0.1f * p.x) * 17.0f);
            return {Smooth(-0.1f, 0.6f, f), Smooth(0.5f, 0.9f, -f)};
        }
        case GemPatternKind::Flecks: {
            // Keeps just the peaks of a fine noise as specks. The streaks stretch sideways because
            // y is scaled more than x and z.
            float speck = Noise(p * 15.0f + 11.0f);
            float streak = Fbm(glm::vec3(p.x * 1.5f, p.y * 4.0f, p.z * 1.5f));
            return {Smooth(0.74f, 0.8f, speck), Smooth(0.62f, 0.8f, streak)};
        }
        case GemPatternKind::Phantom: {
            // The noise shifts the level by up to 0.175 either way, so the cloud's top is uneven.
            // It is full below -0.2 and gone above 0.2.
            float h = p.y + 0.35f * (warp - 0.5f);
            float layers = 0.5f + 0.5f * std::sin(h * 22.0f);
            return {Smooth(0.2f, -0.2f, h) * (0.55f + 0.45f * layers),
                    Smooth(-0.1f, -0.55f, h) * 0.6f};
        }
        case GemPatternKind::Rings: {
            // The centre lies close to the surface on the negative z side, the one GemImage shows.
            // Rings repeat about every 2pi / 30 = 0.21 units.
            float d = glm::length(p - glm::vec3(0.35f, 0.45f, -0.8f)) + 0.12f * warp;
            float f = std::sin(d * 30.0f);
            return {Smooth(0.3f, 0.8f, f), Smooth(0.75f, 0.95f, -f) * 0.6f};
        }
        case GemPatternKind::Cloud:
            return {Smooth(0.45f, 0.8f, warp), Smooth(0.45f, 0.2f, warp)};
        case GemPatternKind::None:
            break;
    }
    return {};
}

}  // namespace

std::shared_ptr<engine::Texture> PaintGemPattern(const GemPattern& pattern) {
    if (pattern.kind == GemPatternKind::None) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The texel's point on the unit sphere, as Mesh::Sphere maps uv.
            float theta = (x + 0.5f) / kWidth * 6.2831853f,
                  phi = (y + 0.5f) / kHeight * 3.14159265f;
            glm::vec3 p(std::sin(phi) * std::cos(theta), std::cos(phi),
                        std::sin(phi) * std::sin(theta));
            Mark m = MarkAt(pattern.kind, p);
            float a1 = m.first * pattern.first.a, a2 = m.second * pattern.second.a;
            // Where both show, the first lies over the second.
            float total = a1 + a2 * (1.0f - a1);
            // Dividing by the total undoes the weighting, so rgb holds the pure mix and alpha the
            // strength. With both at 0.5 the total is 0.75, the colours mix 2 to 1, and alpha is
            // stored as 0.25, or 64. Where nothing shows, white avoids a division by zero.
            glm::vec3 color = total > 0.0f ? (glm::vec3(pattern.first) * a1 +
                                              glm::vec3(pattern.second) * a2 * (1.0f - a1)) /
                                                 total
                                           : glm::vec3(1.0f);
            uint8_t* px = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<uint8_t>(std::clamp(color[k], 0.0f, 1.0f) * 255.0f + 0.5f);
            px[3] = static_cast<uint8_t>((1.0f - std::clamp(total, 0.0f, 1.0f)) * 255.0f + 0.5f);
        }
    auto texture = engine::Texture::FromPixels(kWidth, kHeight, rgba.data());
    // Without repeat, filtering at u = 0 would not blend with the far column and a seam could
    // show.
    texture->repeat = true;  // u wraps round the sphere
    return texture;
}

}  // namespace content
