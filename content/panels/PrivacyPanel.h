#pragma once
// The privacy notice's template, "UI_PravacyPanel": the notice in a scroll view, 同意 and 拒绝.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& PrivacyPanelPrefab();

/// Its children's names, as the builder makes them (PanelPaths.h composes the paths).
namespace panels::privacy {
inline constexpr const char* kCard = "card";
inline constexpr const char* kNotice = "notice";    ///< in kCard
inline constexpr const char* kView = "view";        ///< in kNotice: the scrolling view
inline constexpr const char* kContent = "content";  ///< in kView: the notice's text
}  // namespace panels::privacy

}  // namespace content
