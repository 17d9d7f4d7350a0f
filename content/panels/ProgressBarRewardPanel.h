#pragma once
// The progress-bar reward (a UI_ProgressBarReward) over the board: a card that pops in
// with the two rewards drawn, a button that doubles them for a video, and a close button.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& ProgressBarRewardPanelPrefab();

}  // namespace content
