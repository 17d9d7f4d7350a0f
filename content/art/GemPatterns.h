#pragma once
// Surface patterns for gem beads (a malachite's bands, a tiger's eye's silky stripes, a
// lapis's gold flecks), painted on the CPU over Mesh::Sphere's uv for the Gem shader's
// main texture and GemImage::Paint: rgb the inclusion's colour, alpha 1 - how much of it
// shows. Seamless: the pattern is a function of the point on the sphere.

#include <glm/vec4.hpp>

#include <memory>

namespace engine {
class Texture;
}  // namespace engine

namespace content {

enum class GemPatternKind {
    None,
    Bands,    ///< wavy parallel bands (malachite, amethyst)
    Stripes,  ///< tight silky stripes, two colours (tiger's eye)
    Flecks,   ///< small bright specks over faint streaks (lapis)
    Phantom,  ///< a cloud settled in the lower part (green phantom quartz)
    Rings,    ///< concentric rings round a point (agate)
    Cloud,    ///< soft mottling (beeswax, jade, rose quartz)
};

struct GemPattern {
    GemPatternKind kind = GemPatternKind::None;
    glm::vec4 first{1.0f};   ///< main inclusion colour; alpha = how much at most
    glm::vec4 second{1.0f};  ///< second inclusion colour, same convention
};

/// 128 x 64, wrapping in u; null for GemPatternKind::None.
std::shared_ptr<engine::Texture> PaintGemPattern(const GemPattern& pattern);

}  // namespace content
