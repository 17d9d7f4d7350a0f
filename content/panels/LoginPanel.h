#pragma once
// The login panel's template, "UI_LoginPanel": the game's name and the publisher's login
// button over the menu.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& LoginPanelPrefab();

}  // namespace content
