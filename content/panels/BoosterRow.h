#pragma once
// One booster row of the shop (a UI_Booster): icon, name, description and a buy button
// that shows the price. The shop instantiates one per offer and calls SetUpUIBooster.

namespace engine {
struct Prefab;
}

namespace content {

/// 940 x 200 canvas units, anchored at its centre.
const engine::Prefab& BoosterRowPrefab();

/// Its children's names, as the builder makes them.
namespace panels::booster_row {
inline constexpr const char* kNameText = "nameText";
inline constexpr const char* kDescText = "descText";
inline constexpr const char* kAddBtn = "addBtn";  ///< its label is the price
}  // namespace panels::booster_row

}  // namespace content
