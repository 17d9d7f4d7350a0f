#pragma once
// The collection's template, "UI_PCPanel": the tabs, the scrolling grid of cards and its
// hint, the 3D view with its own camera, and the text menu with its entry box.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& PCPanelPrefab();

}  // namespace content
