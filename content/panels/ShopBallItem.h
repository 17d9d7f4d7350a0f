#pragma once
// One bead pack of the shop's offer (a UI_ShopBallItem): the bead's picture on a white
// disc, its discount badge, its name with the count and a buy button that shows the price.

namespace engine {
struct Prefab;
}

namespace content {

/// 300 x 470 canvas units, anchored at its centre.
const engine::Prefab& ShopBallItemPrefab();

/// Its children's names, as the builder makes them.
namespace panels::shop_ball_item {
inline constexpr const char* kBuyBtn = "BuyBtn";
}  // namespace panels::shop_ball_item

}  // namespace content
