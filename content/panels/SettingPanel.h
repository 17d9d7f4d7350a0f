#pragma once
// The settings panel's template, "UI_SettingPanel": music, sound and vibration switches,
// the version line and the user id.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& SettingPanelPrefab();

}  // namespace content
