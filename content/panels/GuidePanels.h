#pragma once
// The first-start guide's two panels: one over the main panel (the start button), one
// over the first board (the drop area, then the merge idea). Each is a full-screen mask
// with a hole, its steps as children, and a skip button.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& MainPanelGuidePrefab();
const engine::Prefab& InGamePanelGuidePrefab();

}  // namespace content
