#pragma once
// The main panel's template, "UI_MainPanel": the menu screen over the menu's backdrop.
//
// Its children's names, as the builder makes them; tests and the bot compose paths from these:
//   h.Tap(panels::kMainPanel + "/" + panels::main::kSpBtn);

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& MainPanelPrefab();

namespace panels::main {
// The top bar.
inline constexpr const char* kCoinBar = "coinBar";
inline constexpr const char* kBallCoinText = "ballCoinText";  ///< in kCoinBar
inline constexpr const char* kDailyBar = "dailyBar";          ///< a button: the daily rewards
inline constexpr const char* kDailyRewardCount = "dailyRewardCount";  ///< in kDailyBar
inline constexpr const char* kNewUserBtn = "newUserBtn";
// The bracelet in the middle.
inline constexpr const char* kLeftPreviewBtn = "leftPreviewBtn";
inline constexpr const char* kRightPreviewBtn = "rightPreviewBtn";
inline constexpr const char* kScNameText = "scNameText";
inline constexpr const char* kFillbarObj = "fillbarObj";
inline constexpr const char* kFillText = "fillText";  ///< in kFillbarObj
// The centre button, or the fill button with the score left to spend.
inline constexpr const char* kStartGameBtn = "startGameBtn";
inline constexpr const char* kFillSCObj = "fillSCObj";
inline constexpr const char* kFillBtn = "fillBtn";      ///< in kFillSCObj
inline constexpr const char* kScoreBox = "scoreBox";    ///< in kFillSCObj
inline constexpr const char* kScoreText = "scoreText";  ///< in kScoreBox
// The dock.
inline constexpr const char* kPcBtn = "pcBtn";
inline constexpr const char* kGfBtn = "gfBtn";
inline constexpr const char* kSpBtn = "spBtn";
inline constexpr const char* kSettingBtn = "settingBtn";
// The resume offer and the question a new game asks while it is offered.
inline constexpr const char* kResumeGameBtn = "resumeGameBtn";
inline constexpr const char* kResumeConfirm = "resumeConfirm";
inline constexpr const char* kResumeCard = "card";                 ///< in kResumeConfirm
inline constexpr const char* kResumeConfirmYesBtn = "newGameBtn";  ///< in kResumeCard
inline constexpr const char* kResumeConfirmNoBtn = "backBtn";      ///< in kResumeCard
}  // namespace panels::main

}  // namespace content
