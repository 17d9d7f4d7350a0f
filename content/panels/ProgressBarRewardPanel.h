#pragma once
// The progress-bar reward (a UI_ProgressBarReward) over the board: a card that pops in
// with the two rewards drawn, a button that doubles them for a video, and a close button.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& ProgressBarRewardPanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::progress_bar_reward {
inline constexpr const char* kPopUp = "popUp";
inline constexpr const char* kItem1 = "item1";  ///< in kPopUp: the first reward's tile
inline constexpr const char* kItem2 = "item2";  ///< in kPopUp
inline constexpr const char* kGetRewardButton = "getRewardButton";  ///< in kPopUp
inline constexpr const char* kCloseButton = "closeButton";          ///< in kPopUp
}  // namespace panels::progress_bar_reward

}  // namespace content
