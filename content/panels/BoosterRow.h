#pragma once
// One booster row of the shop (a UI_Booster): icon, name, description and a buy button
// that shows the price. The shop instantiates one per offer and calls SetUpUIBooster.

namespace engine {
struct Prefab;
}

namespace content {

/// 940 x 200 canvas units, anchored at its centre.
const engine::Prefab& BoosterRowPrefab();

}  // namespace content
