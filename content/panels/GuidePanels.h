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

/// The guides' children's names (the steps are named by UI_FirstStartGuide).
namespace panels::guide {
inline constexpr const char* kCard = "card";            ///< in a step: its words
inline constexpr const char* kDropArea = "dropArea";    ///< in the drop step: the hole
inline constexpr const char* kMergeArea = "mergeArea";  ///< in the merge step: the hole
}  // namespace panels::guide

}  // namespace content
