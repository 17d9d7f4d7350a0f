#pragma once
// The twelve bracelets' art: one shared ring mesh, a palette texture per bracelet that
// colours the mesh's beads, and a card picture per bracelet.
//
// The ring lies in the xy plane facing -z, 18 beads on a silk cord, its object-space y
// spanning -5 .. 5 so the Bracelet shader's "_FillAmount" (-5.5 empty, 5 full) reveals it
// from the bottom bead up. Slot 0 is the bottom bead; slots run counter-clockwise as seen
// from the camera, the bracelet's kinds alternating round the ring.

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

namespace content {

constexpr int kBraceletCount = 12;
constexpr int kBraceletSlots = 18;
/// Where the ring's beads sit and how large they are, in mesh units.
constexpr float kBraceletRingRadius = 4.38f;
constexpr float kBraceletBeadRadius = 0.62f;

/// The bead kinds (1..12) strung on bracelet `id` (1..12), as the designer listed them.
const std::vector<int>& BraceletBeadKinds(int id);
/// The kind of the bead in `slot` of a bracelet of `kinds`.
int BraceletSlotKind(const std::vector<int>& kinds, int slot);

/// The ring: bead vertices white with uv.x naming their palette column; the cord silk.
std::shared_ptr<engine::Mesh> BuildBraceletMesh();
/// 19 x 2 texels: columns 0..17 the slots' base (top row) and highlight (bottom row), the
/// opal's base alpha 0 for its film; column 18, white, leaves the cord as it is.
std::shared_ptr<engine::Texture> PaintBraceletPalette(const std::vector<int>& kinds);
/// The ring of 18 gems on a transparent square, the mesh's layout seen from the front.
std::shared_ptr<engine::Texture> PaintBraceletCard(const std::vector<int>& kinds, int size = 512);

/// Starts painting the cards on the worker pool (once; registering waits for them).
void StartBraceletArt();
/// "Meshes/Bracelet", "Textures/Bracelet/1..12", "Sprites/Bracelet/1..12".
void RegisterBraceletArt();

}  // namespace content
