#pragma once
// The game-over panel's template, "UI_GameOverPanel": a modal result card.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& GameOverPanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::game_over {
inline constexpr const char* kCard = "card";
inline constexpr const char* kTitle = "title";                  ///< in kCard
inline constexpr const char* kScoreRow = "scoreRow";            ///< in kCard
inline constexpr const char* kBestRow = "bestRow";              ///< in kCard
inline constexpr const char* kValue = "value";                  ///< in a row: its number
inline constexpr const char* kNewRecordMark = "newRecordMark";  ///< in kCard
}  // namespace panels::game_over

}  // namespace content
