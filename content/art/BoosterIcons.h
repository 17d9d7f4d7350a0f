#pragma once
// The three boosters' icons, painted on the CPU in the game's palette on a soft round
// badge, 192 px and drawn to read at 120 px:
//   booster001  清屏小珠  a burst over three small beads
//   booster002  精准摘珠  one bead in a target's sights
//   booster003  摇一摇    a bead flying up, motion arcs beside it and trails below

#include <memory>
#include <string>

namespace engine {
class Texture;
}  // namespace engine

namespace content {

constexpr int kBoosterIconSize = 192;

/// The icon of booster `id` ("booster001".."booster003"); null for any other id.
std::shared_ptr<engine::Texture> PaintBoosterIcon(const std::string& id,
                                                  int size = kBoosterIconSize);

/// "Sprites/Booster/booster001..003".
void RegisterBoosterIcons();
/// Starts painting the icons on the worker pool (once; registering waits for them).
void StartBoosterIcons();

}  // namespace content
