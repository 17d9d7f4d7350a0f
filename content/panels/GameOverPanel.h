#pragma once
// The game-over panel's template, "UI_GameOverPanel": a modal result card.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& GameOverPanelPrefab();

}  // namespace content
