#pragma once
// The sixteen workshop and shop beads (ids 0..15): a gem picture and a 3D bead template
// each, in one look so the stock row's picture matches the bead placed on the bracelet.
//
// A template is a sphere of radius 1 with the gem material at scale 1; the workshop grows
// it to the scale it wants (a tween to 60 in canvas units). It has no physics. Patterned
// stones (bands, stripes, flecks) show them turning when the bead spins.

#include "content/art/GemPatterns.h"

#include <glm/vec4.hpp>

#include <memory>

namespace engine {
class Material;
class Sprite;
struct Prefab;
}  // namespace engine

namespace content {

constexpr int kDiyBallCount = 16;

/// A bead's look; its name is data (diy_balls.json).
struct DiyBallLook {
    glm::vec4 base;
    glm::vec4 highlight;
    float iridescence;
    GemPattern pattern;  ///< on the 3D bead's material and in the picture alike
};

/// The look of bead `id` (0..15; others clamp).
const DiyBallLook& DiyBallLookOf(int id);
const engine::Prefab& DiyBallPrefab(int id);
const std::shared_ptr<engine::Sprite>& DiyBallSprite(int id);
std::shared_ptr<engine::Material> DiyBallMaterial(int id);

/// "Sprites/DiyBall/0..15", "Prefabs/DiyBall/0..15".
void RegisterDiyBallArt();
/// Starts painting the pictures and patterns on the worker pool (once; the first use waits).
void StartDiyBallArt();

}  // namespace content
