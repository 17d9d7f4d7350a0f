#pragma once
// The shop (a UI_ShopPanel) over the whole screen: a header with the way back and the coin
// balance, and a scrolling body of three cards: the bead packs with the refresh line and
// the flip-card corner, the boosters, the two daily rewards.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& ShopPanelPrefab();

}  // namespace content
