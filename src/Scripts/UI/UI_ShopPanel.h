#pragma once
// UI_ShopPanel: where ball coins are spent and earned outside play. Three bead packs stay
// on offer until a refresh (free once per cycle, otherwise for a video); the boosters of
// the booster configuration are for sale; two daily coin rewards, a free one and a five
// times larger one for a video, cool down on persistent timers and share a daily limit.
//
// Opened by the main panel's shop button on layer02 (its daily-reward box opens it
// scrolled to the rewards); destroyed when hidden, so the offer lives in the record.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class UI_ShopPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> backBtn, refreshBtn, normalRewardBtn, specialRewardBtn;
    engine::Ref<engine::ui::Text> normalRewardBtnText, specialRewardBtnText;
    const engine::Prefab* shopBallItemPrefab = nullptr;
    engine::Ref<engine::GameObject> shopBallItemParent;
    engine::Ref<engine::ui::Text> nextRefreshTimeText;
    engine::Ref<engine::ui::Text> ballCoinNumText;
    engine::Ref<engine::ui::Text> dailyRewardCountLeftText;
    engine::Ref<engine::ui::Text> normalRewardCoinText, specialRewardCoinText;
    engine::Ref<engine::GameObject> shopBallBtnAdIconObject;
    float purchaseInterval = 0.0f;
    std::string normalBtntimerId, specialBtntimerId;
    engine::Ref<engine::GameObject> accContainer;
    const engine::Prefab* accItemPrefab = nullptr;
    std::string specialRewardAdPlacementName, refreshAdPlacementName;
    std::optional<std::string> specialRewardAdPlacementId, refreshAdPlacementNameId;
    bool canRefresh = false;
    int32_t dailyMaxRewardCount = 30;
    VeskStudio::Frame::_02_Manager::IAdSDK* iAdSDK = nullptr;

    /// Where pooled items go: packs side by side, boosters one under another (canvas units).
    float ballItemSpacing = 0.0f;
    float accItemSpacing = 0.0f;
    /// The scrolling body; the daily rewards are at its bottom.
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    /// The corner that opens the flip cards.
    engine::Ref<engine::ui::Button> flipCardBtn;

    /// Scrolls the body to the daily rewards.
    void ShowDailyRewards();

    void OnRefreshBtnClicked();
    void OnNormalRewardBtnClicked();
    void OnSpecialRewardBtnClicked();
    void OnBackBtnClicked();
    void OnFlipCardBtnClicked();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine ShowBallItems();
    engine::Routine RefreshCountdown();
    engine::Routine VideoReward(std::string placementId);
    engine::Routine ScrollToDailyRewards();
    void StartRefreshCountdown();
    void StartOffer();
    void RefreshOffer();
    void ReturnBallItems();
    bool AddBallItem(int32_t kind, int32_t position);
    void ShowBoosters();
    void UpdateDailyTexts();
    void LookUpPlacements();
    void Subscribe();
    void WireButtons(bool wire);
    void SetRewardButton(engine::ui::Button* button, const std::string& timerId);

    void OnPlayerBallCoinNumChange(int32_t balance);
    void OnDailyRewardClaimedCountExceed();
    void OnBoosterAdd(std::string id, int32_t price);
    void OnRewardVedioReward(std::string placementId);
    void OnTimerTick(std::string timerId);
    void OnTimerComplete(std::string timerId);

    engine::RoutineHandle refreshCountdown_;
    engine::RoutineHandle offerRoutine_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions timerSubscriptions_;
    bool wired_ = false;
};
