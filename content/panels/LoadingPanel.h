#pragma once
// The loading cover: the menu's backdrop over the whole screen, the game's name, three
// beads bobbing and a bar that follows the load.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& LoadingPanelPrefab();

}  // namespace content
