#pragma once
// UI_MainPanel: the menu screen between games. The bracelet being filled sits in the
// centre as a 3D ring whose material reveals the filled share ("_FillAmount", -5.5 empty
// ... 5 full), with its name and a percentage bar; above it the ball coins and the daily
// rewards left; below it the start button, or the fill button while the last game's
// score is still to be spent. The panel also grants the doubled result the game-over
// panel sells for a video, and runs the fill and unlock steps of the fill button.
//
// Created by UIManager::ShowPanel and destroyed by HidePanel, so its state lasts only
// while it is shown; everything lasting is in the player record.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/Managers/GameDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PlayerData;
class SCObject;
class ScUnlockStatus;

class UI_MainPanel : public engine::Behaviour {
  public:
    float baseScale = 120.0f;
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::GameObject> fillSCObj;
    engine::Ref<engine::GameObject> fillbarObj;
    engine::Ref<engine::MeshFilter> scMeshFilter;
    engine::Ref<engine::MeshRenderer> scMeshRenderer;
    engine::Ref<engine::ui::Button> startGameBtn, pcBtn, gfBtn, spBtn, settingBtn;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> scNameText;
    engine::Ref<engine::ui::Text> fillText;
    engine::Ref<engine::ui::Text> ballCoinText;
    engine::Ref<engine::ui::Text> dailyRewardCount;
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::Animator> scRenderAnimator;
    int32_t fillAmountPerPress = 0;
    float localPositionOffset = 5000.0f;
    engine::Ref<engine::ui::Button> newUserBtn;
    std::string doubleResultPlacementName;
    std::optional<std::string> doubleResultPlacementId;
    int32_t previewId = 0;
    int32_t lastPlayScore = 0;
    std::shared_ptr<ScUnlockStatus> currentUnlockStatus;
    std::shared_ptr<PlayerData> playerData;
    const SCObject* currentscObject = nullptr;
    int32_t dailyMaxRewardTimes = GameDataManager::kDailyRewardTimes;

    /// The state the name "ScBumpClip" plays on scRenderAnimator at each fill step.
    static constexpr const char* kBumpState = "ScBumpClip";
    static constexpr const char* kFillAmount = "_FillAmount";

    /// Asked when the start button is pressed; setting its argument to true holds the new
    /// game back (a part of the panel asks the player first). Unset: the game starts.
    engine::Delegate<void(bool&)> newGameGate;

    void Init();
    void UnInit();
    void UpdateCenterScale();
    void UpdateScoreText();
    void UpdateScMeshAndMat();
    void UpdateSCUnlockProgress();
    void ShowOrHideCenterBtn(bool showFillSCObj, bool showstartgameBtn);
    void ShowNewUserPanel();

    void OnClickStartGameBtn();
    /// Shows the loading panel and loads the board (a second call while it loads does nothing).
    void LoadGameScene();
    void OnClickPCBtn();
    void OnClickGfBtn();
    void OnClickSPBtn();
    /// The daily-reward box: the shop, scrolled to its daily rewards.
    void OnClickDailyRewardBtn();
    void OnClickSettingBtn();
    void OnNewUserBtnClicked();
    void OnClickLeftPreviewBtn();
    void OnClickRightPreviewBtn();

    /// One step of the fill button ("OnScStartFill"): spends score on the current
    /// bracelet, or unlocks it once it is full.
    void OnScFill();
    /// The fill button was released ("OnScEndFill"): the unspent score is saved.
    void OnScEndFill();

    /// Not called by the game: for testers.
    void AddLastGameScoreForDebug(int32_t addNum);
    void AddBallCoinsForDebug();

  protected:
    void OnStart() override;
    void OnDestroy() override { UnInit(); }

  private:
    void OnPlayerBallCoinNumChange(int32_t balance);
    void OnDailyRewardClaimed(int32_t claimedToday);
    void OnRewardVedioReward(std::string placementID);
    void OnMainPanelScoreUpdate();
    void OPlayerGetNewUserGift();
    void OnLoginSuccess();
    engine::Routine DoDoubleResult();
    /// A game-over result or an unlock card is open over the menu.
    bool AModalIsUp() const;
    engine::Routine DoShowNewUserPanelWhenClear();

    void FillStep(ScUnlockStatus& status, const SCObject& bracelet);
    void UnlockStep(ScUnlockStatus& status, const SCObject& bracelet);
    void PlayFillSCAnimation();
    /// The centre shows bracelet `previewId`: its name and its look.
    void ShowPreview();
    /// The bar and its percentage for the previewed bracelet `bracelet` (id previewId).
    void ShowPreviewProgress(const SCObject& bracelet);
    void SetFillValue(float value);
    void Save();
    void ButtonsWired(bool wire);

    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
    bool buttonsWired_ = false;
    engine::RoutineHandle giftWaiting_;
};
