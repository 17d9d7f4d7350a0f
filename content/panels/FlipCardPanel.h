#pragma once
// The flip cards (a UI_FlipCardPanel), reached from the shop's "翻牌" corner: four cards,
// each a gem with a fortune under a rose cover. Three may be turned over; it is a game of
// luck for its own sake, and says so, since nothing drawn is paid out.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& FlipCardPanelPrefab();

}  // namespace content
