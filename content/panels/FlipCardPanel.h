#pragma once
// The flip cards (a UI_FlipCardPanel), reached from the shop's "翻牌" corner: four cards,
// each a gem with a fortune under a rose cover. Three may be turned over; it is a game of
// luck for its own sake, and says so, since nothing drawn is paid out.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& FlipCardPanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::flip_card {
inline constexpr const char* kCard = "card";
inline constexpr const char* kTable = "table";        ///< in kCard: the four cards
inline constexpr const char* kCloseBtn = "closeBtn";  ///< in kCard
inline constexpr const char* kCardPrefix = "card";    ///< a card on the table: card0 .. card3
inline constexpr const char* kGem = "gem";            ///< in a card
inline constexpr const char* kCover = "Cover";        ///< in a card, until it is turned
}  // namespace panels::flip_card

}  // namespace content
