#pragma once
// The in-game panel's template: the HUD over the board (score, best score, next bead,
// merge progress, back), the booster strip at the bottom, the Acc002 overlay and the quit
// confirmation.

#include "Scripts/BoosterIds.h"

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& InGamePanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::in_game {
inline constexpr const char* kScorePanel = "ScorePanel";
inline constexpr const char* kJiFenText = "JiFenText";                ///< in kScorePanel
inline constexpr const char* kHighestScoreText = "HighestScoreText";  ///< in kScorePanel
inline constexpr const char* kNextPanel = "NextPanel";
inline constexpr const char* kNextBallSprite = "nextBallSprite";  ///< in kNextPanel
inline constexpr const char* kBackBtn = "backBtn";
inline constexpr const char* kBottomArea =
    "BottomArea";  ///< the booster strip: the boosters' buttons (BoosterIds) in it
inline constexpr const char* kAdBadge = BoosterIds::kAdBadge;          ///< on a booster's button
inline constexpr const char* kNumberBadge = BoosterIds::kNumberBadge;  ///< on a booster's button
inline constexpr const char* kAcc002Cover = "Acc002Cover";
inline constexpr const char* kCancelBar = "CancelBar";          ///< in kAcc002Cover
inline constexpr const char* kAcc002BackBtn = "acc002BackBtn";  ///< in kCancelBar
inline constexpr const char* kBackPopup = "backPopup";          ///< the quit confirmation
inline constexpr const char* kCard = "Card";                    ///< in kBackPopup
inline constexpr const char* kTitle = "Title";                  ///< in kCard
inline constexpr const char* kYesBtn = "yesBtn";                ///< in kCard
inline constexpr const char* kNoBtn = "noBtn";                  ///< in kCard
inline constexpr const char* kComboText = "comboText";
}  // namespace panels::in_game

}  // namespace content
