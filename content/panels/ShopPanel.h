#pragma once
// The shop (a UI_ShopPanel) over the whole screen: a header with the way back and the coin
// balance, and a scrolling body of three cards: the bead packs with the refresh line and
// the flip-card corner, the boosters, the two daily rewards.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& ShopPanelPrefab();

/// Its children's names, as the builder makes them; tests and the bot compose paths from these.
namespace panels::shop {
inline constexpr const char* kBackBtn = "backBtn";
inline constexpr const char* kCoinBar = "coinBar";
inline constexpr const char* kBallCoinNumText = "ballCoinNumText";  ///< in kCoinBar
inline constexpr const char* kScrollView = "scrollView";
inline constexpr const char* kContent = "content";  ///< in kScrollView: the three cards
// The bead packs' card.
inline constexpr const char* kPacks = "packs";
inline constexpr const char* kFlipCardBtn = "flipCardBtn";
inline constexpr const char* kShopBallItemParent = "shopBallItemParent";  ///< the packs on offer
inline constexpr const char* kNextRefreshTimeText = "nextRefreshTimeText";
inline constexpr const char* kRefreshBtn = "refreshBtn";
// The boosters' card.
inline constexpr const char* kBoosters = "boosters";
inline constexpr const char* kAccContainer = "accContainer";  ///< the booster rows
// The daily rewards' card.
inline constexpr const char* kDaily = "daily";
inline constexpr const char* kDailyRewardCountLeftText = "dailyRewardCountLeftText";
inline constexpr const char* kNormalReward = "normalReward";
inline constexpr const char* kSpecialReward = "specialReward";
inline constexpr const char* kAmount = "amount";      ///< in a reward
inline constexpr const char* kClaimBtn = "claimBtn";  ///< in a reward
}  // namespace panels::shop

}  // namespace content
