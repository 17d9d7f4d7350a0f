#pragma once
// Where the game's panels, and the buttons a player taps on them, stand in the object tree.
// The builders name their objects with these and the tests and the bot find them by them,
// so a renamed object is renamed in one place.
//
//   h.Tap(panels::kMainPanel + "/" + panels::main::kStartGameBtn);
//
// Each panel's own header names its children (panels::main, panels::in_game, ...).

#include "content/panels/GameOverPanel.h"
#include "content/panels/InGamePanel.h"
#include "content/panels/MainPanel.h"
#include "content/panels/PCPanel.h"
#include "content/panels/SCCardPanel.h"

#include "Frame/02_Manager/07_UI/PanelDisplayLayer.h"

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
inline constexpr const char* kGFPanelName = "UI_GFPanel";
inline constexpr const char* kPCPanelName = "UI_PCPanel";
inline constexpr const char* kSCItemName = "UI_SCItem";
inline constexpr const char* kSCItemDiyName = "UI_SCItemDiy";
inline constexpr const char* kPCTextName = "UI_PCText";
inline constexpr const char* kShopPanelName = "UI_ShopPanel";
inline constexpr const char* kShopBallItemName = "UI_ShopBallItem";
inline constexpr const char* kNewUserGiftPanelName = "UI_NewUserGiftPanel";
inline constexpr const char* kProgressBarRewardPanelName = "UI_ProgressBarRewardPanel";
inline constexpr const char* kFlipCardPanelName = "UI_FlipCardPanel";
inline constexpr const char* kMainPanelGuideName = "UI_MainPanelGuide";
inline constexpr const char* kInGamePanelGuideName = "UI_InGamePanelGuide";
inline constexpr const char* kPrivacyPanelName = "UI_PravacyPanel";
inline constexpr const char* kLoginPanelName = "UI_LoginPanel";
inline constexpr const char* kSettingPanelName = "UI_SettingPanel";

// Buttons.
inline constexpr const char* kNormalBtn = "normalBtn";
inline constexpr const char* kDoubleBtn = "doubleBtn";
inline constexpr const char* kCollectBtn = "collectBtn";
inline constexpr const char* kAgreeBtn = "agreeBtn";
inline constexpr const char* kRefuseBtn = "closeBtn";
inline constexpr const char* kLoginBtn = "loginBtn";
inline constexpr const char* kBgmBtn = "BgmBtn";
inline constexpr const char* kSfxBtn = "SfxBtn";
inline constexpr const char* kVibrationBtn = "VibrationBtn";

/// `parts` joined by "/": Path(kMainPanel, main::kFillSCObj, main::kFillBtn).
template <class... Parts>
std::string Path(const Parts&... parts) {
    std::string out;
    ((out += out.empty() ? "" : "/", out += parts), ...);
    return out;
}

/// The screen canvas's display layer `n` (1..5).
inline std::string Layer(int n) {
    return std::string(kGameRoot) + "/" + kCanvas + "/layer0" + std::to_string(n);
}

/// Where a panel opens: its template's name and its display layer. The registry's rows
/// (PanelRegistry.cpp) hand the layer to the game, and the paths below are made from them.
struct PanelPlace {
    const char* name;
    VeskStudio::Frame::_02_Manager::PanelDisplayLayer layer;
};

namespace place {
using Layer = VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
inline constexpr PanelPlace kMainPanel{kMainPanelName, Layer::layer02};
inline constexpr PanelPlace kLoadingPanel{kLoadingPanelName, Layer::layer02};
inline constexpr PanelPlace kInGamePanel{kInGamePanelName, Layer::layer02};
inline constexpr PanelPlace kGameOverPanel{kGameOverPanelName, Layer::layer03};
inline constexpr PanelPlace kSCCardPanel{kSCCardPanelName, Layer::layer03};
inline constexpr PanelPlace kGFPanel{kGFPanelName, Layer::layer03};
inline constexpr PanelPlace kPCPanel{kPCPanelName, Layer::layer03};
inline constexpr PanelPlace kShopPanel{kShopPanelName, Layer::layer02};
inline constexpr PanelPlace kNewUserGiftPanel{kNewUserGiftPanelName, Layer::layer02};
inline constexpr PanelPlace kProgressBarRewardPanel{kProgressBarRewardPanelName, Layer::layer02};
inline constexpr PanelPlace kFlipCardPanel{kFlipCardPanelName, Layer::layer03};
inline constexpr PanelPlace kLoginPanel{kLoginPanelName, Layer::layer04};
inline constexpr PanelPlace kSettingPanel{kSettingPanelName, Layer::layer03};
// Opened by the framework and the guide rather than through the registry.
inline constexpr PanelPlace kMainPanelGuide{kMainPanelGuideName, Layer::layer05};
inline constexpr PanelPlace kInGamePanelGuide{kInGamePanelGuideName, Layer::layer05};
inline constexpr PanelPlace kPrivacyPanel{kPrivacyPanelName, Layer::layer05};
}  // namespace place

/// The object path of an open panel.
inline std::string PathOf(PanelPlace p) {
    return Layer(static_cast<int>(p.layer) + 1) + "/" + p.name;
}

// Open panels, on the layers the game shows them on.
inline const std::string kMainPanel = PathOf(place::kMainPanel);
inline const std::string kLoadingPanel = PathOf(place::kLoadingPanel);
inline const std::string kInGamePanel = PathOf(place::kInGamePanel);
inline const std::string kGameOverPanel = PathOf(place::kGameOverPanel);
inline const std::string kSCCardPanel = PathOf(place::kSCCardPanel);
inline const std::string kGFPanel = PathOf(place::kGFPanel);
inline const std::string kPCPanel = PathOf(place::kPCPanel);
inline const std::string kShopPanel = PathOf(place::kShopPanel);
inline const std::string kNewUserGiftPanel = PathOf(place::kNewUserGiftPanel);
inline const std::string kProgressBarRewardPanel = PathOf(place::kProgressBarRewardPanel);
inline const std::string kFlipCardPanel = PathOf(place::kFlipCardPanel);
inline const std::string kMainPanelGuide = PathOf(place::kMainPanelGuide);
inline const std::string kInGamePanelGuide = PathOf(place::kInGamePanelGuide);
inline const std::string kPrivacyPanel = PathOf(place::kPrivacyPanel);
inline const std::string kLoginPanel = PathOf(place::kLoginPanel);
inline const std::string kSettingPanel = PathOf(place::kSettingPanel);
inline const std::string kPrivacyAgreeBtn = kPrivacyPanel + "/card/" + kAgreeBtn;
inline const std::string kPrivacyRefuseBtn = kPrivacyPanel + "/card/" + kRefuseBtn;
inline constexpr const char* kNoticeTextName = "noticeText";
inline const std::string kPrivacyNoticeText =
    kPrivacyPanel + "/card/notice/view/content/" + kNoticeTextName;
// The notice's links and the publisher's pages they open (set per deployment).
inline constexpr const char* kAgreementLinkId = "agreement";
inline constexpr const char* kPolicyLinkId = "privacy";
inline constexpr const char* kAgreementUrl = "https://beadmerge.example/user-agreement";
inline constexpr const char* kPolicyUrl = "https://beadmerge.example/privacy-policy";
inline const std::string kLoginPanelBtn = kLoginPanel + "/card/" + kLoginBtn;

// Inside the collection.
namespace collection {
inline const std::string kBackBtn = Path(kPCPanel, pc::kBackBtn);
inline const std::string kFrame = Path(kPCPanel, pc::kFrameObject);
inline const std::string kUnlockBtn = Path(kFrame, pc::kUnlockBtn);
inline const std::string kDiyBtn = Path(kFrame, pc::kDiyBtn);
inline const std::string kCards = Path(kFrame, pc::kList, pc::kViewport, pc::kScItemContainer);
inline const std::string kHint = Path(kFrame, pc::kList, pc::kHintText);
inline const std::string kTextBtn = Path(kPCPanel, pc::kTextBtn);
inline const std::string kTextMenu = Path(kPCPanel, pc::kTextBtnContainer);
inline const std::string kEditTextBtn = Path(kTextMenu, pc::kDiyTextBtn);
inline const std::string kNoTextBtn = Path(kTextMenu, pc::kNoneTextBtn);
inline const std::string kTextEditor = Path(kPCPanel, pc::kTextEditor);
inline const std::string kInputField = Path(kTextEditor, pc::kInputField);
inline const std::string kConfirmTextBtn = Path(kTextEditor, pc::kTextEditorBtn);
inline const std::string kTextParent = Path(kPCPanel, pc::kTextParent);
}  // namespace collection

// The publisher SDK's own screens (roots of their own, above the game's canvas).
inline const std::string kAccountPromptLoginBtn = "TapTapSdk/AccountPrompt/sheet/loginBtn";
inline const std::string kAccountPromptCancelBtn = "TapTapSdk/AccountPrompt/sheet/cancelBtn";

}  // namespace content::panels
