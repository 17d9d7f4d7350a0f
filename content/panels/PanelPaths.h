#pragma once
// Where the game's panels, and the buttons a player taps on them, stand in the object tree.
// The builders name their objects with these and the tests and the bot find them by them,
// so a renamed object is renamed in one place.
//
//   h.Tap(panels::kMainPanel + "/" + panels::main::kStartGameBtn);
//
// Each panel's own header names its children (panels::main, panels::in_game, ...).

#include "content/panels/BoosterRow.h"
#include "content/panels/FlipCardPanel.h"
#include "content/panels/GFPanel.h"
#include "content/panels/GameOverPanel.h"
#include "content/panels/GuidePanels.h"
#include "content/panels/InGamePanel.h"
#include "content/panels/LoadingPanel.h"
#include "content/panels/MainPanel.h"
#include "content/panels/NewUserGiftPanel.h"
#include "content/panels/PCPanel.h"
#include "content/panels/PrivacyPanel.h"
#include "content/panels/ProgressBarRewardPanel.h"
#include "content/panels/RewardTile.h"
#include "content/panels/SCCardPanel.h"
#include "content/panels/SCItemPrefabs.h"
#include "content/panels/SettingPanel.h"
#include "content/panels/ShopBallItem.h"
#include "content/panels/ShopPanel.h"
#include "content/ui/TipsPrefab.h"

#include "Frame/02_Manager/07_UI/PanelDisplayLayer.h"
#include "sdk/taku/AdNetwork.h"
#include "sdk/taku/VideoOverlay.h"
#include "sdk/taptap/AccountPrompt.h"
#include "sdk/taptap/ReviewOverlay.h"
#include "sdk/taptap/TapSdk.h"

#include <string>

namespace content::panels {

inline constexpr const char* kGameRoot = "GameRoot";
// The root's children.
inline constexpr const char* kCanvas = "Canvas";            ///< the screen canvas: the layers
inline constexpr const char* kEventSystem = "EventSystem";  ///< in kCanvas
inline constexpr const char* kWorldCanvas = "WorldCanvas";
inline constexpr const char* kPoolRoot = "PoolRoot";
inline constexpr const char* kLogicalManager = "LogicalManager";
inline constexpr const char* kSdkRoot = "SDKRoot";
/// A display layer's name: the prefix and its number, 1..5 ("layer03"); the world canvas's
/// layers add kWorldLayerPrefix before it ("Wlayer03").
inline constexpr const char* kLayerPrefix = "layer0";
inline constexpr const char* kWorldLayerPrefix = "W";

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

/// A display layer's name, `n` 1..5.
inline std::string LayerName(int n) {
    return kLayerPrefix + std::to_string(n);
}

/// The screen canvas's display layer `n` (1..5).
inline std::string Layer(int n) {
    return Path(kGameRoot, kCanvas, LayerName(n));
}

/// The tip line over every layer, and its text.
inline const std::string kTips = Path(kGameRoot, kCanvas, tips::kName);
inline const std::string kTipsText = Path(kTips, tips::kInfoText);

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
inline const std::string kPrivacyAgreeBtn = Path(kPrivacyPanel, privacy::kCard, kAgreeBtn);
inline const std::string kPrivacyRefuseBtn = Path(kPrivacyPanel, privacy::kCard, kRefuseBtn);
inline constexpr const char* kNoticeTextName = "noticeText";
inline const std::string kPrivacyNoticeView =
    Path(kPrivacyPanel, privacy::kCard, privacy::kNotice, privacy::kView);
inline const std::string kPrivacyNoticeText =
    Path(kPrivacyNoticeView, privacy::kContent, kNoticeTextName);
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

// Inside the workshop.
namespace workshop {
inline const std::string kBackBtn = Path(kGFPanel, gf::kBackBtn);
inline const std::string kCoinText = Path(kGFPanel, gf::kCoinBar, gf::kBallCoinText);
inline const std::string kDesk = Path(kGFPanel, gf::kDesk);
inline const std::string kClearBtn = Path(kDesk, gf::kClearBtn);
inline const std::string kMakeBtn = Path(kDesk, gf::kMakeBtn);
inline const std::string kCover = Path(kDesk, gf::kCoverObject);
inline const std::string kCountdown = Path(kCover, gf::kMakeCountDownTimerText);
inline const std::string kSpeedUpBtn = Path(kCover, gf::kMakeTimerAccBtn);
inline const std::string kStockList = Path(kGFPanel, gf::kBotArea, gf::kScrollView);
inline const std::string kFinishPopup = Path(kGFPanel, gf::kFinishPopup);
inline const std::string kFinishPopupCloseBtn = Path(kFinishPopup, gf::kCard, gf::kPopupCloseBtn);
}  // namespace workshop

// The reward pop-ups.
namespace gift {
inline const std::string kCard = Path(kNewUserGiftPanel, new_user_gift::kCard);
inline const std::string kClaimBtn = Path(kCard, new_user_gift::kGetRewardButton);
inline const std::string kCloseBtn = Path(kCard, new_user_gift::kCloseButton);
}  // namespace gift
namespace bar_reward {
inline const std::string kPopUp = Path(kProgressBarRewardPanel, progress_bar_reward::kPopUp);
inline const std::string kClaimBtn = Path(kPopUp, progress_bar_reward::kGetRewardButton);
inline const std::string kCloseBtn = Path(kPopUp, progress_bar_reward::kCloseButton);
}  // namespace bar_reward

// The settings' card.
namespace settings_card {
inline const std::string kCard = Path(kSettingPanel, setting::kCard);
inline const std::string kCloseBtn = Path(kCard, setting::kCloseBtn);
inline const std::string kUserId = Path(kCard, setting::kUserIDText);
inline const std::string kVersion = Path(kCard, setting::kVersionCodeText);
inline const std::string kBgmBtn = Path(kCard, setting::kBgmRow, panels::kBgmBtn);
inline const std::string kSfxBtn = Path(kCard, setting::kSfxRow, panels::kSfxBtn);
inline const std::string kVibrationBtn = Path(kCard, setting::kVibrationRow, panels::kVibrationBtn);
}  // namespace settings_card

// The outside SDKs' own screens (roots of their own, above the game's canvas).
namespace sdk_screens {
using taku::VideoOverlay;
using taptap::AccountPrompt;
using taptap::ReviewOverlay;
inline const std::string kAccountPrompt =
    Path(taptap::TapSdk::kRootName, AccountPrompt::kName, AccountPrompt::kSheet);
inline const std::string kReviewPage =
    Path(taptap::TapSdk::kRootName, ReviewOverlay::kName, ReviewOverlay::kPage);
inline const std::string kVideoOverlay = Path(taku::AdNetwork::kRootName, VideoOverlay::kName);
inline const std::string kVideoCountdown = Path(kVideoOverlay, VideoOverlay::kCountdown);
inline const std::string kVideoCloseBtn = Path(kVideoOverlay, VideoOverlay::kCloseBtn);
inline const std::string kVideoDone = Path(kVideoOverlay, VideoOverlay::kDone);
}  // namespace sdk_screens
inline const std::string kAccountPromptLoginBtn =
    Path(sdk_screens::kAccountPrompt, taptap::AccountPrompt::kLoginBtn);
inline const std::string kAccountPromptCancelBtn =
    Path(sdk_screens::kAccountPrompt, taptap::AccountPrompt::kCancelBtn);
inline const std::string kReviewCloseBtn =
    Path(sdk_screens::kReviewPage, taptap::ReviewOverlay::kCloseBtn);

}  // namespace content::panels
