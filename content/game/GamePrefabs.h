#pragma once
// The board's templates and pictures, made once per run.

#include "Scripts/BallTemplate.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/vec4.hpp>

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Sprite;
struct Prefab;
}  // namespace engine

namespace content {

struct GameArtSet {
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> roundedBox;  ///< 2.56 x 1.28 units, white; tint and scale it
    std::shared_ptr<engine::Sprite> glowDot;     ///< 0.64 units across, white glow
    std::shared_ptr<engine::Sprite> disc;        ///< 0.64 units across, solid white
    std::shared_ptr<engine::Sprite> flash;       ///< 1 unit across, white glow
    std::shared_ptr<engine::Sprite> cat;
    std::shared_ptr<engine::Sprite> floor;  ///< 11.25 x 2.9 units, the container's bottom
    std::array<std::shared_ptr<engine::Sprite>, 12> beads;  ///< kind k at k - 1, 1 unit across
    std::array<std::shared_ptr<engine::Material>, 12> beadMaterials;
    std::shared_ptr<engine::Mesh> beadMesh;  ///< unit sphere, scaled per kind, with detail levels
    glm::vec4 clearColor{0.99f, 0.95f, 0.93f, 1.0f};
    glm::vec4 lineColor{0.94f, 0.42f, 0.45f, 0.55f};
    glm::vec4 lineFlashColor{1.0f, 0.15f, 0.2f, 1.0f};
    glm::vec4 pupilColor{0.2f, 0.14f, 0.13f, 1.0f};
    /// The jar's sides and floor: read at a glance over the pale backdrop.
    glm::vec4 glassColor{0.62f, 0.70f, 0.84f, 0.95f};
    glm::vec4 glassShine{1.0f, 1.0f, 1.0f, 0.9f};
};

const GameArtSet& GameArt();
/// How much wider the background picture is drawn so it covers a view `halfWidth` units
/// either side of the middle (1 where its own width does): its gradient runs top to bottom,
/// so widening it changes nothing but how far it reaches.
float BackgroundWidening(float halfWidth);
/// Starts painting GameArt's pictures on the worker pool (once; GameArt waits for them).
void StartGameArt();
/// Friction 0.4, restitution 0.05: beads settle without bouncing.
engine::PhysicsMaterial BeadMaterial();

/// The twelve bead templates in kind order, with their spawn weights.
const std::vector<BallTemplate>& BallTemplates();
const engine::Prefab& BallPrefab(BallType kind);
const engine::Prefab& MergeVfxPrefab();
const engine::Prefab& RewardItemPrefab();

}  // namespace content
