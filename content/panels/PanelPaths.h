/*
 * Collects object names and joins them into slash-separated paths from the scene root down to a
 * panel or a widget inside it. The short names are compile-time constants shared with the
 * builders; the full paths are strings put together at start-up from Layer, a panel name and, for
 * some, further child names. A path is right only while the builder nests its objects in the same
 * way, so a change of parent matters as much as a change of name.
 */
#pragma once
// Where the game's panels, and the buttons a player taps on them, stand in the object tree.
// The builders name their objects with these and the tests and the bot find them by them,
// so a renamed object is renamed in one place.
//
//   h.Tap(panels::kMainPanel + "/" + panels::kStartGameBtn);

#include <string>

namespace content::panels {

// The names are plain character pointers, and + cannot join two of them. One side has to be a
// std::string already, which is why Layer wraps this one and why a path starts from one of the
// string constants below.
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
inline constexpr const char* kStartGameBtn = "startGameBtn";
inline constexpr const char* kNormalBtn = "normalBtn";
inline constexpr const char* kDoubleBtn = "doubleBtn";
inline constexpr const char* kCollectBtn = "collectBtn";
inline constexpr const char* kPcBtn = "pcBtn";
inline constexpr const char* kResumeGameBtn = "resumeGameBtn";
inline constexpr const char* kResumeConfirmYesBtn = "newGameBtn";
// The collection screen has a "backBtn" too. A name is only meaningful under its parent, so look
// up the full path and not the bare name.
inline constexpr const char* kResumeConfirmNoBtn = "backBtn";
inline constexpr const char* kAgreeBtn = "agreeBtn";
inline constexpr const char* kRefuseBtn = "closeBtn";
inline constexpr const char* kLoginBtn = "loginBtn";
inline constexpr const char* kBgmBtn = "BgmBtn";
inline constexpr const char* kSfxBtn = "SfxBtn";
inline constexpr const char* kVibrationBtn = "VibrationBtn";

/// The screen canvas's display layer `n` (1..5).
inline std::string Layer(int n) {
    // Layer(2) gives "GameRoot/Canvas/layer02". The zero is fixed text, so the form suits single
    // digits only: 10 would give "layer010". The range is not checked.
    return std::string(kGameRoot) + "/" + kCanvas + "/layer0" + std::to_string(n);
}

// Open panels, on the layers the game shows them on.
inline const std::string kMainPanel = Layer(2) + "/" + kMainPanelName;
// Becomes "GameRoot/Canvas/layer02/UI_LoadingPanel". The layer number repeats a choice made where
// the panel is opened, so moving a panel to another layer means changing it here as well.
inline const std::string kLoadingPanel = Layer(2) + "/" + kLoadingPanelName;
inline const std::string kInGamePanel = Layer(2) + "/" + kInGamePanelName;
inline const std::string kGameOverPanel = Layer(3) + "/" + kGameOverPanelName;
inline const std::string kSCCardPanel = Layer(3) + "/" + kSCCardPanelName;
inline const std::string kGFPanel = Layer(3) + "/" + kGFPanelName;
inline const std::string kPCPanel = Layer(3) + "/" + kPCPanelName;
inline const std::string kShopPanel = Layer(2) + "/" + kShopPanelName;
inline const std::string kNewUserGiftPanel = Layer(2) + "/" + kNewUserGiftPanelName;
inline const std::string kProgressBarRewardPanel = Layer(2) + "/" + kProgressBarRewardPanelName;
inline const std::string kFlipCardPanel = Layer(3) + "/" + kFlipCardPanelName;
inline const std::string kMainPanelGuide = Layer(5) + "/" + kMainPanelGuideName;
inline const std::string kInGamePanelGuide = Layer(5) + "/" + kInGamePanelGuideName;
inline const std::string kPrivacyPanel = Layer(5) + "/" + kPrivacyPanelName;
inline const std::string kLoginPanel = Layer(4) + "/" + kLoginPanelName;
inline const std::string kSettingPanel = Layer(3) + "/" + kSettingPanelName;
// These strings are initialised in the order they are written, so a path must stand below the one
// it extends; moved above kPrivacyPanel, this one would read a string that is not built yet.
inline const std::string kPrivacyAgreeBtn = kPrivacyPanel + "/card/" + kAgreeBtn;
inline const std::string kPrivacyRefuseBtn = kPrivacyPanel + "/card/" + kRefuseBtn;
// "card" is written out here and again in the login builder, so the two have to be changed
// together.
inline const std::string kLoginPanelBtn = kLoginPanel + "/card/" + kLoginBtn;

// Inside the collection.
namespace collection {
// Unlike the names above, the child names in this group are literals that the collection's builder
// repeats. Nothing links the two at compile time: after a rename on one side the code still
// builds, and the lookup stops matching.
inline const std::string kBackBtn = kPCPanel + "/backBtn";
inline const std::string kFrame = kPCPanel + "/frameObject";
inline const std::string kUnlockBtn = kFrame + "/unlockBtn";
inline const std::string kDiyBtn = kFrame + "/diyBtn";
// Every level counts: the cards' container lies in the viewport, the viewport in the list and the
// list in the frame.
inline const std::string kCards = kFrame + "/list/viewport/scItemContainer";
// The hint sits beside the viewport, so its path leaves that level out.
inline const std::string kHint = kFrame + "/list/hintText";
inline const std::string kTextBtn = kPCPanel + "/textBtn";
inline const std::string kTextMenu = kPCPanel + "/textBtnContainer";
inline const std::string kEditTextBtn = kTextMenu + "/diyTextBtn";
inline const std::string kNoTextBtn = kTextMenu + "/noneTextBtn";
inline const std::string kTextEditor = kPCPanel + "/textEditor";
// Built on kTextEditor because the field is a child of the editor box, which starts inactive.
inline const std::string kInputField = kTextEditor + "/inputField";
inline const std::string kConfirmTextBtn = kTextEditor + "/textEditorBtn";
inline const std::string kTextParent = kPCPanel + "/textParent";
}  // namespace collection

// The publisher SDK's own screens (roots of their own, above the game's canvas).
inline const std::string kAccountPromptLoginBtn = "TapTapSdk/AccountPrompt/sheet/loginBtn";
// Starts at a root of its own, so neither kGameRoot nor a layer appears in it.
inline const std::string kAccountPromptCancelBtn = "TapTapSdk/AccountPrompt/sheet/cancelBtn";

}  // namespace content::panels
