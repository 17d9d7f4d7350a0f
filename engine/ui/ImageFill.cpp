/*
 * Computes which part of the unit square a fill leaves visible. FilledShape settles empty and full
 * amounts itself, answers straight fills with one box, and sends radial ones through RadialSweep,
 * which picks the centre and angles, and RadialShape, which cuts the swept area into triangles.
 * Angles are in radians, counter-clockwise from the positive x axis of the unit square. No state
 * is kept between calls.
 */
#include "engine/ui/ImageFill.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

FillQuad Box(glm::vec2 min, glm::vec2 max) {
    return {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)};
}

glm::vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Where a ray from `from` (inside or on the unit square) along `dir` leaves it.
glm::vec2 ExitPoint(glm::vec2 from, glm::vec2 dir) {
    // Each side the ray heads for can only shorten t, so the nearest one wins. The 1e-6 limits
    // skip sides the ray runs almost parallel to. From (0.5, 0.5) along (1, 0), t is 0.5 and the
    // exit is (1, 0.5).
    float t = INFINITY;
    if (dir.x > 1e-6f) t = std::min(t, (1.0f - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.0f - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
    return from + dir * (std::isfinite(t) ? t : 0.0f);
}

struct Sweep {
    glm::vec2 centre;
    float start;  ///< radians
    float span;   ///< radians, the whole sweep at amount 1 (negative: clockwise)
};

Sweep RadialSweep(FillMethod method, FillOrigin origin, bool clockwise) {
    const float turn = clockwise ? -1.0f : 1.0f;
    if (method == FillMethod::Radial90) {
        static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // The mask keeps the index within 0 to 3 for any origin, so 4 wraps round to 0.
        const glm::vec2 c = corners[origin & 3];
        const float inward = std::atan2(0.5f - c.y, 0.5f - c.x);
        // The sweep is centred on the direction from the corner to the middle. For the bottom left
        // corner that is 45 degrees, so a clockwise sweep starts at 90 (up) and ends at 0 (right).
        return {c, inward - turn * kPi / 4.0f, turn * kPi / 2.0f};
    }
    // Bottom, Left, Top, Right: the inward normal of that edge.
    static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float inwardAngles[4] = {kPi / 2.0f, 0.0f, -kPi / 2.0f, kPi};
    const int side = origin & 3;
    // Half a sweep back from the inward normal is where it starts: from the bottom edge,
    // clockwise, it goes from 180 degrees through 90 to 0.
    if (method == FillMethod::Radial180)
        return {edges[side], inwardAngles[side] - turn * kPi / 2.0f, turn * kPi};
    // Radial360 starts pointing at its origin edge.
    return {glm::vec2(0.5f), inwardAngles[side] + kPi, turn * 2.0f * kPi};
}

std::vector<FillQuad> RadialShape(const Sweep& sweep, float amount) {
    const float end = sweep.start + sweep.span * amount;
    std::vector<float> angles{sweep.start};
    // Corners inside the swept angle bend the outline.
    static const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (glm::vec2 corner : corners) {
        const glm::vec2 d = corner - sweep.centre;
        // A Radial90 centre is itself a corner and has no direction from there.
        if (glm::length(d) < 1e-5f) continue;
        // How far along the sweep's turning direction the corner lies from its start.
        const float sign = sweep.span > 0 ? 1.0f : -1.0f;
        float along = sign * (std::atan2(d.y, d.x) - sweep.start);
        // fmod keeps the sign of its input, so a full turn is added and reduced again: -90 degrees
        // becomes 270.
        along = std::fmod(std::fmod(along, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
        // The margins drop corners lying on the first or last ray, which would add empty
        // triangles. A clockwise Radial90 from the bottom left at 0.75 covers 67.5 degrees and
        // keeps only the corner at 45, giving two triangles.
        if (along > 1e-5f && along < std::abs(sweep.span) * amount - 1e-5f)
            angles.push_back(sweep.start + sign * along);
    }
    angles.push_back(end);
    // Corners were found in a fixed order; sorted along the turn, neighbouring angles have no
    // corner between them, so a straight line joins their exit points along one side.
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return sweep.span > 0 ? x < y : x > y; });
    std::vector<FillQuad> out;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = ExitPoint(sweep.centre, Direction(angles[i]));
        const glm::vec2 b = ExitPoint(sweep.centre, Direction(angles[i + 1]));
        out.push_back({sweep.centre, a, b, b});
    }
    return out;
}

}  // namespace

std::vector<FillQuad> FilledShape(FillMethod method, FillOrigin origin, float amount,
                                  bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // Full is the same box for every method, which also spares the radial code a turn whose start
    // and end rays coincide.
    if (amount >= 1.0f) return {Box(glm::vec2(0.0f), glm::vec2(1.0f))};
    switch (method) {
        case FillMethod::Horizontal:
            // From the right, an amount of 0.25 shows x from 0.75 to 1. Any origin other than 1
            // counts as left.
            return {origin == 1 ? Box({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                                : Box({0.0f, 0.0f}, {amount, 1.0f})};
        case FillMethod::Vertical:
            return {origin == 1 ? Box({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                                : Box({0.0f, 0.0f}, {1.0f, amount})};
        default:
            return RadialShape(RadialSweep(method, origin, clockwise), amount);
    }
}

}  // namespace engine::ui
