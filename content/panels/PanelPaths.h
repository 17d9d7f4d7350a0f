#pragma once
// Where the game's panels, and the buttons a player taps on them, stand in the object tree.
// The builders name their objects with these and the tests and the bot find them by them,
// so a renamed object is renamed in one place.
//
//   h.Tap(panels::kMainPanel + "/" + panels::kStartGameBtn);

#include <string>

namespace content::panels {

inline constexpr const char* kGameRoot = "GameRoot";
inline constexpr const char* kCanvas = "Canvas";

// Panel templates (an open panel's object is named after its template).
inline constexpr const char* kMainPanelName = "UI_MainPanel";
inline constexpr const char* kLoadingPanelName = "UI_LoadingPanel";
inline constexpr const char* kInGamePanelName = "UI_InGamePanel";
inline constexpr const char* kGameOverPanelName = "UI_GameOverPanel";
inline constexpr const char* kSCCardPanelName = "UI_SCCardPanel";
inline constexpr const char* kBoosterName = "UI_Booster";
inline constexpr const char* kShopPanelName = "UI_ShopPanel";
inline constexpr const char* kShopBallItemName = "UI_ShopBallItem";
inline constexpr const char* kNewUserGiftPanelName = "UI_NewUserGiftPanel";
inline constexpr const char* kProgressBarRewardPanelName = "UI_ProgressBarRewardPanel";
inline constexpr const char* kFlipCardPanelName = "UI_FlipCardPanel";

// Buttons.
inline constexpr const char* kStartGameBtn = "startGameBtn";
inline constexpr const char* kNormalBtn = "normalBtn";
inline constexpr const char* kDoubleBtn = "doubleBtn";
inline constexpr const char* kCollectBtn = "collectBtn";

/// The screen canvas's display layer `n` (1..5).
inline std::string Layer(int n) {
    return std::string(kGameRoot) + "/" + kCanvas + "/layer0" + std::to_string(n);
}

// Open panels, on the layers the game shows them on.
inline const std::string kMainPanel = Layer(2) + "/" + kMainPanelName;
inline const std::string kLoadingPanel = Layer(2) + "/" + kLoadingPanelName;
inline const std::string kInGamePanel = Layer(2) + "/" + kInGamePanelName;
inline const std::string kGameOverPanel = Layer(3) + "/" + kGameOverPanelName;
inline const std::string kSCCardPanel = Layer(3) + "/" + kSCCardPanelName;
inline const std::string kShopPanel = Layer(2) + "/" + kShopPanelName;
inline const std::string kNewUserGiftPanel = Layer(2) + "/" + kNewUserGiftPanelName;
inline const std::string kProgressBarRewardPanel = Layer(2) + "/" + kProgressBarRewardPanelName;
inline const std::string kFlipCardPanel = Layer(3) + "/" + kFlipCardPanelName;

}  // namespace content::panels
