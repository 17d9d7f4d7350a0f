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

/// The workshop's children's names, as the builder makes them; tests compose paths from these.
namespace panels::gf {
inline constexpr const char* kBackBtn = "backBtn";
inline constexpr const char* kCoinBar = "coinBar";
inline constexpr const char* kBallCoinText = "ballCoinText";  ///< in kCoinBar
inline constexpr const char* kDesk = "desk";
inline constexpr const char* kWindow = "window";      ///< in kDesk: where the bracelet is drawn
inline constexpr const char* kClearBtn = "clearBtn";  ///< in kDesk
inline constexpr const char* kMakeBtn = "makeBtn";    ///< in kDesk
inline constexpr const char* kCoverObject = "coverObject";  ///< in kDesk: over it while making
inline constexpr const char* kMakeCountDownTimerText =
    "makeCountDownTimerText";                                       ///< in kCoverObject
inline constexpr const char* kMakeTimerAccBtn = "makeTimerAccBtn";  ///< in kCoverObject
inline constexpr const char* kBotArea = "botArea";                  ///< the stock list's frame
inline constexpr const char* kScrollView = "scrollView";            ///< in kBotArea
inline constexpr const char* kFinishPopup = "finishPopup";
inline constexpr const char* kCard = "card";                    ///< in kFinishPopup
inline constexpr const char* kPopupCloseBtn = "popupCloseBtn";  ///< in kCard
}  // namespace panels::gf

}  // namespace content
