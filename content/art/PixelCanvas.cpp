/*
 * Paints shapes by measuring how far a pixel centre lies from a shape's edge and turning that
 * distance into coverage between 0 and 1. Most shapes hand Fill a box, a coverage function and a
 * constant colour; Fill calls Blend for the pixels that are touched, while Annulus and Draw walk
 * their own pixels and call Blend directly. Blend composites over what px_ already holds, so later
 * shapes lie on top of earlier ones. The buffer keeps straight (not premultiplied) float RGBA
 * until ToTexture rounds it to bytes.
 */
#include "content/art/PixelCanvas.h"

#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

/// Coverage of a pixel at signed distance `d` from an edge (negative inside).
float Edge(float d) {
    // The ramp is one pixel wide: d = 0 gives half coverage, d = -0.5 or less gives full, d = 0.5
    // or more gives none.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping the projection to [0, 1] is what rounds a stroke's caps. The floor on the divisor
    // covers a == b: t becomes 0 and the stroke paints as a disc.
    float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

auto Constant(glm::vec4 color) {
    return [color](glm::vec2) { return color; };
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, glm::vec4(0.0f)) {}

// Source-over in straight alpha. x and y must already lie on the canvas, since Index does no range
// check.
void PixelCanvas::Blend(int x, int y, glm::vec4 color, float coverage) {
    float a = std::clamp(coverage, 0.0f, 1.0f) * color.a;
    if (a <= 0.0f) return;
    glm::vec4& d = px_[Index(x, y)];
    // A clear pixel has no colour worth mixing, so it takes the new one unchanged.
    if (d.a <= 0.0f) {
        d = glm::vec4(glm::vec3(color), a);
        return;
    }
    // Dividing by outA undoes the alpha weighting. White at a = 0.5 over opaque black gives outA =
    // 1 and rgb = 0.5.
    float outA = a + d.a * (1.0f - a);
    glm::vec3 rgb =
        (glm::vec3(color) * a + glm::vec3(d) * d.a * (1.0f - a)) / std::max(outA, 1e-6f);
    d = glm::vec4(rgb, outA);
}

void PixelCanvas::Disc(glm::vec2 c, float r, glm::vec4 color) {
    Fill(
        c - r, c + r, [&](glm::vec2 p) { return Edge(glm::length(p - c) - r); }, Constant(color));
}

void PixelCanvas::Annulus(glm::vec2 c, float r, float w, glm::vec4 color) {
    // Row by row over the two spans the ring crosses: a thin ring's box is mostly hole.
    const float h = w * 0.5f, outer = r + h + 1.0f, inner = std::max(0.0f, r - h - 1.0f);
    int y0 = std::max(0, static_cast<int>(c.y - outer)),
        y1 = std::min(height_, static_cast<int>(c.y + outer) + 1);
    for (int y = y0; y < y1; ++y) {
        float dy = y + 0.5f - c.y;
        float xo = std::sqrt(std::max(0.0f, outer * outer - dy * dy));
        // Half the width of the hole on this row. Rows above or below the hole get 0, which makes
        // the two spans meet in the middle.
        float xi = dy * dy < inner * inner ? std::sqrt(inner * inner - dy * dy) : 0.0f;
        // The left span, then the right one starting where the left ended at the latest.
        int leftEnd = std::min(width_, static_cast<int>(c.x - xi) + 2);
        // The spans must not overlap: a pixel blended twice would come out too strong at soft
        // edges or with a translucent colour.
        int rightStart = std::max(leftEnd, static_cast<int>(c.x + xi) - 1);
        const int spans[2][2] = {{std::max(0, static_cast<int>(c.x - xo) - 1), leftEnd},
                                 {rightStart, std::min(width_, static_cast<int>(c.x + xo) + 2)}};
        for (const auto& span : spans) {
            for (int x = span[0]; x < span[1]; ++x) {
                // Distance from the ring's centre line less half the width. With r = 40 and w = 6,
                // a pixel 43 from the centre has d = 0 and is half covered.
                float d = std::abs(glm::length(glm::vec2(x + 0.5f, y + 0.5f) - c) - r) - h;
                if (d < 0.5f) Blend(x, y, color, Edge(d));
            }
        }
    }
}

void PixelCanvas::Stroke(glm::vec2 a, glm::vec2 b, float w, glm::vec4 color) {
    float h = w * 0.5f;
    Fill(
        glm::min(a, b) - h, glm::max(a, b) + h,
        [&](glm::vec2 p) { return Edge(SegmentDistance(p, a, b) - h); }, Constant(color));
}

void PixelCanvas::Arc(glm::vec2 c, float r, float from, float to, float w, glm::vec4 color) {
    if (to < from) std::swap(from, to);
    float h = w * 0.5f;
    // Sine is negated because canvas y runs down while the angles run counter-clockwise with y up;
    // the atan2 below flips y to match.
    auto at = [&](float angle) { return c + r * glm::vec2(std::cos(angle), -std::sin(angle)); };
    glm::vec2 ends[2] = {at(from), at(to)};
    Fill(
        c - (r + h), c + (r + h),
        [&](glm::vec2 p) {
            glm::vec2 q = p - c;
            float angle = std::atan2(-q.y, q.x);
            // Bring the angle into [from, from + 2 pi) and test the sweep.
            while (angle < from) angle += 2 * kPi;
            while (angle >= from + 2 * kPi) angle -= 2 * kPi;
            // Outside the sweep the nearer end point takes over, which draws the round caps. A
            // sweep of a full turn or more never gets there and closes into a ring.
            float d = angle <= to ? std::abs(glm::length(q) - r)
                                  : std::min(glm::length(p - ends[0]), glm::length(p - ends[1]));
            return Edge(d - h);
        },
        Constant(color));
}

void PixelCanvas::Sparkle(glm::vec2 c, float r, float waist, glm::vec4 color) {
    // Two crossed diamonds, one long across and one long up: straight-edged, pointed arms.
    const float grad = std::sqrt(1.0f / (r * r) + 1.0f / (waist * waist));
    Fill(
        c - r, c + r,
        [&](glm::vec2 p) {
            glm::vec2 q = glm::abs(p - c);
            // Dividing by the gradient's length turns the diamond equation into a distance in
            // pixels, so Edge stays one pixel wide. With r = 10 and waist = 2, the tip at q = (10,
            // 0) gives exactly 0.
            float across = (q.x / r + q.y / waist - 1.0f) / grad;
            float up = (q.x / waist + q.y / r - 1.0f) / grad;
            return Edge(std::min(across, up));
        },
        Constant(color));
}

void PixelCanvas::Glow(glm::vec2 c, float r, glm::vec4 color) {
    Fill(
        c - r, c + r,
        [&](glm::vec2 p) {
            // t runs from 1 at the centre to 0 at r and is then smoothed: flat at both ends, so no
            // rim shows. Halfway out the coverage is 0.5.
            float t = std::max(0.0f, 1.0f - glm::length(p - c) / r);
            return t * t * (3.0f - 2.0f * t);
        },
        Constant(color));
}

void PixelCanvas::Draw(const engine::Texture& picture, glm::ivec2 topLeft, float alpha) {
    const std::vector<uint8_t>& src = picture.pixels();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            int tx = topLeft.x + x, ty = topLeft.y + y;
            // Clipping per pixel lets topLeft be negative or the picture hang over any side.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            const uint8_t* s = &src[(static_cast<size_t>(y) * picture.width() + x) * 4];
            if (s[3] == 0) continue;
            // The colour goes in opaque and the picture's own alpha travels as coverage, so Blend
            // multiplies it in just once.
            Blend(tx, ty, glm::vec4(s[0], s[1], s[2], 255.0f) / 255.0f, s[3] / 255.0f * alpha);
        }
}

std::shared_ptr<engine::Texture> PixelCanvas::ToTexture() const {
    std::vector<uint8_t> rgba(px_.size() * 4, 0);
    for (size_t i = 0; i < px_.size(); ++i) {
        const glm::vec4& p = px_[i];
        if (p.a <= 0.0f) continue;  // most of a picture is clear
        // Adding 0.5 rounds to the nearest byte instead of truncating. Pixels skipped above keep
        // the zeros the vector was filled with.
        for (int k = 0; k < 4; ++k)
            rgba[i * 4 + k] = static_cast<uint8_t>(std::clamp(p[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    return engine::Texture::FromPixels(width_, height_, rgba.data());
}

}  // namespace content
