#pragma once
// The main panel's template, "UI_MainPanel": the menu screen over the menu's backdrop.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& MainPanelPrefab();

}  // namespace content
