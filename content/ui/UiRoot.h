#pragma once
// The persistent UI under the boot root: the screen canvas with its "EventSystem" child,
// the five display layers (layer01 at the bottom, layer05 on top) and the tip line above
// them, and a world-space canvas with its five layers. Fills the UI manager's fields.

namespace engine {
class Transform;
}

namespace VeskStudio::Frame::_02_Manager {
class UIManager;
}

namespace content {

/// Scene canvases (the menu's, the board's HUD) keep the default order 0; panels and tips
/// draw over them.
inline constexpr int kUiCanvasSortingOrder = 100;

/// Builds "Canvas" and "WorldCanvas" under `root` and wires them into `manager`.
void BuildUiRoot(engine::Transform* root, VeskStudio::Frame::_02_Manager::UIManager& manager);

}  // namespace content
