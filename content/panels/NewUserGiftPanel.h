#pragma once
// The new-user gift (a UI_NewUserGiftPanel): the starter pack's five rewards, each with its
// "received" mark, a claim button that plays a video and a close button.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& NewUserGiftPanelPrefab();

}  // namespace content
