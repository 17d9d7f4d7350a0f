#pragma once
// The in-game panel's template: the HUD over the board (score, best score, next bead,
// merge progress, back), the booster strip at the bottom, the Acc002 overlay and the quit
// confirmation.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& InGamePanelPrefab();

}  // namespace content
