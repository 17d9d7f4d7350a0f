#pragma once
// The loading cover: the menu's backdrop over the whole screen, the game's name, three
// beads bobbing and a bar that follows the load.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& LoadingPanelPrefab();

/// Its children's names, as the builder makes them.
namespace panels::loading {
inline constexpr const char* kProgressText = "ProgressText";  ///< the load in percent
}  // namespace panels::loading

}  // namespace content
