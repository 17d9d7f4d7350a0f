#pragma once
// The workshop panel's template and its stock row's; the bead swapper's selection marker.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& GFPanelPrefab();
const engine::Prefab& BallLeftItemPrefab();
/// A rose ring drawn around the first bead picked for a swap.
const engine::Prefab& BallIndicatorPrefab();

}  // namespace content
