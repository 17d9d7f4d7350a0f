#pragma once
// The settings panel's template, "UI_SettingPanel": music, sound and vibration switches,
// the version line and the user id.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& SettingPanelPrefab();

/// Its children's names, as the builder makes them (the switches are PanelPaths.h's).
namespace panels::setting {
inline constexpr const char* kCard = "card";
inline constexpr const char* kCloseBtn = "closeBtn";                ///< in kCard
inline constexpr const char* kBgmRow = "bgmRow";                    ///< in kCard
inline constexpr const char* kSfxRow = "sfxRow";                    ///< in kCard
inline constexpr const char* kVibrationRow = "vibrationRow";        ///< in kCard
inline constexpr const char* kUserIDText = "userIDText";            ///< in kCard
inline constexpr const char* kVersionCodeText = "versionCodeText";  ///< in kCard
}  // namespace panels::setting

}  // namespace content
