#pragma once
// The new-user gift (a UI_NewUserGiftPanel): the starter pack's five rewards, each with its
// "received" mark, a claim button that plays a video and a close button.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& NewUserGiftPanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::new_user_gift {
inline constexpr const char* kCard = "card";
inline constexpr const char* kGetRewardButton = "getRewardButton";  ///< in kCard
inline constexpr const char* kCloseButton = "closeButton";          ///< in kCard
inline constexpr const char* kCoins = "coins";  ///< in kCard: the coins' tile (each reward has one)
inline constexpr const char* kGetReward = "GetReward";  ///< in a tile: the "received" mark
}  // namespace panels::new_user_gift

}  // namespace content
