#include "Scripts/UI/UI_ShopPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/ShopRefreshManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/UI/UI_Booster.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_ShopBallItem.h"
#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

using VeskStudio::Frame::GameRoot;
using VeskStudio::Frame::PubChannel;
using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::PoolManager;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::TimerManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

constexpr const char* kReady = "立即领取";

BallDiscountType TypeOfPosition(int32_t position) {
    if (position == 0) return BallDiscountType::Discount5;
    if (position == 1) return BallDiscountType::Discount8;
    return BallDiscountType::None;
}

const DiyBallConfigSo* DiyBalls() {
    return ConfigManager::Instance ? ConfigManager::Instance->DiyBallConfig : nullptr;
}

void Tip(const std::string& text) {
    if (UIManager::Instance) UIManager::Instance->ShowTips(text);
}

float RemainingTime(const std::string& timerId) {
    return TimerManager::Instance ? TimerManager::Instance->GetRemainingTime(timerId) : -1.0f;
}

/// Pooled items come back with whatever place they had: each is put in its slot.
void PlaceItem(engine::GameObject* item, glm::vec2 position) {
    item->transform()->SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(item->transform())) {
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace

// ---- life ---------------------------------------------------------------------------

void UI_ShopPanel::OnStart() {
    iAdSDK = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    transform()->SetLocalPosition({0.0f, 0.0f, 4000.0f});
    StartOffer();
    StartRefreshCountdown();
    if (GameDataManager::Instance && ballCoinNumText)
        ballCoinNumText->SetText(std::to_string(GameDataManager::Instance->GetBallCoinNum()));
    UpdateDailyTexts();
    ShowBoosters();
    LookUpPlacements();
    Subscribe();
    if (!backBtn || !refreshBtn || !normalRewardBtn || !specialRewardBtn) return;
    WireButtons(true);
    SetRewardButton(normalRewardBtn.Get(), normalBtntimerId);
    SetRewardButton(specialRewardBtn.Get(), specialBtntimerId);
}

void UI_ShopPanel::OnDestroy() {
    subscriptions_.RemoveAll();
    if (refreshCountdown_) StopRoutine(refreshCountdown_);
    if (wired_) WireButtons(false);
    timerSubscriptions_.RemoveAll();
}

void UI_ShopPanel::LookUpPlacements() {
    // Videos pay only on the publisher channel the placements are configured for.
    if (!GameRoot::Instance || GameRoot::Instance->pubChannel != PubChannel::TapTap) return;
    if (!SDKManager::Instance || !SDKManager::Instance->sdkConfigFile) return;
    specialRewardAdPlacementId =
        SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(specialRewardAdPlacementName);
    refreshAdPlacementNameId =
        SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(refreshAdPlacementName);
}

void UI_ShopPanel::Subscribe() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    subscriptions_.Add<int32_t>(*bus, ProjectConst::OnPlayerBallCoinNumChange,
                                engine::Bind(this, &UI_ShopPanel::OnPlayerBallCoinNumChange));
    subscriptions_.Add<>(*bus, ProjectConst::OnDailyRewardClaimedCountExceed,
                         engine::Bind(this, &UI_ShopPanel::OnDailyRewardClaimedCountExceed));
    subscriptions_.Add<std::string, int32_t>(*bus, ProjectConst::OnBoosterAdd,
                                             engine::Bind(this, &UI_ShopPanel::OnBoosterAdd));
    subscriptions_.Add<std::string>(*bus, SDKConst::OnRewardVedioReward,
                                    engine::Bind(this, &UI_ShopPanel::OnRewardVedioReward));
    timerSubscriptions_.Add<std::string>(*bus, GameConst::TimerTick,
                                         engine::Bind(this, &UI_ShopPanel::OnTimerTick));
    timerSubscriptions_.Add<std::string>(*bus, GameConst::TimerComplete,
                                         engine::Bind(this, &UI_ShopPanel::OnTimerComplete));
}

void UI_ShopPanel::WireButtons(bool wire) {
    struct Wiring {
        engine::ui::Button* button;
        void (UI_ShopPanel::*handler)();
    };
    const Wiring wiring[] = {{backBtn.Get(), &UI_ShopPanel::OnBackBtnClicked},
                             {refreshBtn.Get(), &UI_ShopPanel::OnRefreshBtnClicked},
                             {normalRewardBtn.Get(), &UI_ShopPanel::OnNormalRewardBtnClicked},
                             {specialRewardBtn.Get(), &UI_ShopPanel::OnSpecialRewardBtnClicked},
                             {flipCardBtn.Get(), &UI_ShopPanel::OnFlipCardBtnClicked}};
    for (const Wiring& w : wiring) {
        if (!w.button) continue;
        if (wire)
            w.button->onClick.Add(engine::Bind(this, w.handler));
        else
            w.button->onClick.Remove(engine::Bind(this, w.handler));
    }
    wired_ = wire;
}

void UI_ShopPanel::SetRewardButton(engine::ui::Button* button, const std::string& timerId) {
    // An id the timer manager has never seen answers -1: ready.
    button->interactable = RemainingTime(timerId) <= 0.0f;
}

void UI_ShopPanel::ShowDailyRewards() {
    StartRoutine(ScrollToDailyRewards());
}

engine::Routine UI_ShopPanel::ScrollToDailyRewards() {
    // Asked for as the panel opens: the body has its size after the first layout.
    co_await engine::NextFrame{};
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
}

// ---- the bead offer -----------------------------------------------------------------

void UI_ShopPanel::ReturnBallItems() {
    engine::Transform* parent = shopBallItemParent->transform();
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* item = parent->GetChild(i)->gameObject();
        if (PoolManager::Instance)
            PoolManager::Instance->PushGameObject(item);
        else
            engine::Destroy(item);
    }
}

bool UI_ShopPanel::AddBallItem(int32_t kind, int32_t position) {
    if (!PoolManager::Instance) return false;
    engine::GameObject* go =
        PoolManager::Instance->GetGameObject(*shopBallItemPrefab, shopBallItemParent.Get());
    UI_ShopBallItem* item = go ? go->GetComponent<UI_ShopBallItem>() : nullptr;
    if (!item) return false;
    PlaceItem(go, {ballItemSpacing * static_cast<float>(position - 1), 0.0f});
    const DiyBallConfigSo* balls = DiyBalls();
    item->SetupUIShopItem(std::to_string(kind), TypeOfPosition(position),
                          balls ? balls->GetBallObject(kind) : nullptr);
    return true;
}

engine::Routine UI_ShopPanel::ShowBallItems() {
    if (!shopBallItemPrefab || !shopBallItemParent) co_return;
    ReturnBallItems();
    GameDataManager* data = GameDataManager::Instance.Get();
    std::shared_ptr<PlayerData> record = data ? data->PlayerData() : nullptr;
    if (!record || !record->ShopBallRefreshData) co_return;
    std::vector<int32_t>& offer = record->ShopBallRefreshData->lastShopBallRefreshID;
    if (!offer.empty()) {
        const std::vector<int32_t> stored = offer;
        for (size_t i = 0; i < stored.size(); ++i) AddBallItem(stored[i], static_cast<int32_t>(i));
        co_return;
    }
    const DiyBallConfigSo* balls = DiyBalls();
    const int count = balls ? static_cast<int>(balls->DiyBallObjects.size()) : 0;
    for (int32_t position = 0; position < 3; ++position) {
        const int32_t kind = engine::Engine::Current().random().Range(0, count);
        if (AddBallItem(kind, position)) {
            offer.push_back(kind);
            data->SavePlayerData();
        }
        co_await engine::NextFrame{};
    }
}

void UI_ShopPanel::StartOffer() {
    // A draw still waiting for its next frame must not add to the offer after this one.
    if (offerRoutine_) StopRoutine(offerRoutine_);
    offerRoutine_ = StartRoutine(ShowBallItems());
}

void UI_ShopPanel::RefreshOffer() {
    ShopRefreshManager::Instance->StartRefresh();
    StartRefreshCountdown();
    StartOffer();
    canRefresh = false;
}

// ---- refresh ------------------------------------------------------------------------

void UI_ShopPanel::StartRefreshCountdown() {
    if (refreshCountdown_) StopRoutine(refreshCountdown_);
    refreshCountdown_ = StartRoutine(RefreshCountdown());
}

engine::Routine UI_ShopPanel::RefreshCountdown() {
    while (ShopRefreshManager::Instance) {
        ShopRefreshManager& refresh = *ShopRefreshManager::Instance;
        if (refresh.CheckRefreshStatus()) {
            if (nextRefreshTimeText) nextRefreshTimeText->SetText("可刷新");
            canRefresh = true;
            if (shopBallBtnAdIconObject) shopBallBtnAdIconObject->SetActive(false);
            co_return;
        }
        if (nextRefreshTimeText)
            nextRefreshTimeText->SetText("下一次刷新: " + refresh.GetFormattedRefreshTime());
        if (shopBallBtnAdIconObject) shopBallBtnAdIconObject->SetActive(true);
        co_await engine::Seconds{1.0f};
    }
}

void UI_ShopPanel::OnRefreshBtnClicked() {
    GameSounds::PlayButtonClick();
    if (canRefresh) {
        if (ShopRefreshManager::Instance) RefreshOffer();
        return;
    }
    if (refreshAdPlacementNameId && iAdSDK) iAdSDK->ShowRewardedVideoAd(refreshAdPlacementNameId);
}

// ---- boosters and coins -------------------------------------------------------------

void UI_ShopPanel::ShowBoosters() {
    const BoosterConfigSo* boosters =
        ConfigManager::Instance ? ConfigManager::Instance->BoosterConfig : nullptr;
    if (!boosters || !accContainer || !accItemPrefab || !PoolManager::Instance) return;
    int32_t row = 0;
    for (const BoosterConfigObject& offer : boosters->boosterConfigObjects) {
        engine::GameObject* go =
            PoolManager::Instance->GetGameObject(*accItemPrefab, accContainer.Get());
        UI_Booster* item = go ? go->GetComponent<UI_Booster>() : nullptr;
        if (!item) continue;
        PlaceItem(go, {0.0f, -accItemSpacing * static_cast<float>(row++)});
        item->SetUpUIBooster(offer.id, offer.boosterName, offer.desc, offer.price, offer.accSprite);
    }
}

void UI_ShopPanel::OnBoosterAdd(std::string id, int32_t price) {
    if (GameDataManager::Instance) GameDataManager::Instance->SendBoosterToPlayer(id, price);
}

void UI_ShopPanel::OnPlayerBallCoinNumChange(int32_t balance) {
    if (ballCoinNumText) ballCoinNumText->SetText(std::to_string(balance));
}

// ---- daily rewards ------------------------------------------------------------------

void UI_ShopPanel::UpdateDailyTexts() {
    GameDataManager* data = GameDataManager::Instance.Get();
    if (!data || !data->PlayerData()) return;
    if (dailyRewardCountLeftText)
        dailyRewardCountLeftText->SetText(
            "今日免费领取次数剩余 " +
            std::to_string(dailyMaxRewardCount - data->GetDailyRewardClaimedCountToday()) + " 次");
    if (normalRewardCoinText)
        normalRewardCoinText->SetText("X " +
                                      std::to_string(data->GetDailyRewardNormalRewardResult()));
    if (specialRewardCoinText)
        specialRewardCoinText->SetText("X " +
                                       std::to_string(data->GetDailyRewardSpecialRewardResult()));
}

void UI_ShopPanel::OnNormalRewardBtnClicked() {
    GameSounds::PlayButtonClick();
    if (GameDataManager::Instance) GameDataManager::Instance->SendNormalDailyReward();
    UpdateDailyTexts();
    if (TimerManager::Instance)
        TimerManager::Instance->SetTimer(normalBtntimerId, purchaseInterval);
    if (normalRewardBtn) normalRewardBtn->interactable = false;
}

void UI_ShopPanel::OnSpecialRewardBtnClicked() {
    GameSounds::PlayButtonClick();
    if (!specialRewardAdPlacementId) return;
    if (iAdSDK) iAdSDK->ShowRewardedVideoAd(specialRewardAdPlacementId);
    if (TimerManager::Instance)
        TimerManager::Instance->SetTimer(specialBtntimerId, purchaseInterval);
    if (specialRewardBtn) specialRewardBtn->interactable = false;
}

void UI_ShopPanel::OnDailyRewardClaimedCountExceed() {
    Tip("今天已经达到最大次数，明天再来吧！");
}

void UI_ShopPanel::OnRewardVedioReward(std::string placementId) {
    StartRoutine(VideoReward(std::move(placementId)));
}

engine::Routine UI_ShopPanel::VideoReward(std::string placementId) {
    co_await engine::Seconds{1.0f};
    if (specialRewardAdPlacementId && placementId == *specialRewardAdPlacementId) {
        GameDataManager* data = GameDataManager::Instance.Get();
        if (!data || !data->PlayerData()) co_return;
        const int32_t claimsBefore = data->GetDailyRewardClaimedCountToday();
        data->SendSpecialDailyReward();
        UpdateDailyTexts();
        // A claim refused for the day has said so already; it is not also a success.
        if (data->GetDailyRewardClaimedCountToday() > claimsBefore) Tip("成功领取奖励");
    } else if (refreshAdPlacementNameId && placementId == *refreshAdPlacementNameId) {
        if (ShopRefreshManager::Instance && GameDataManager::Instance) RefreshOffer();
        Tip("已经成功刷新");
    }
}

void UI_ShopPanel::OnTimerTick(std::string timerId) {
    engine::ui::Text* caption = timerId == normalBtntimerId    ? normalRewardBtnText.Get()
                                : timerId == specialBtntimerId ? specialRewardBtnText.Get()
                                                               : nullptr;
    if (!caption) return;
    const float left = std::max(RemainingTime(timerId), 0.0f);
    caption->SetText(std::to_string(static_cast<int64_t>(std::lround(left))) + "s");
}

void UI_ShopPanel::OnTimerComplete(std::string timerId) {
    const bool normal = timerId == normalBtntimerId;
    if (!normal && timerId != specialBtntimerId) return;
    engine::ui::Button* button = normal ? normalRewardBtn.Get() : specialRewardBtn.Get();
    engine::ui::Text* caption = normal ? normalRewardBtnText.Get() : specialRewardBtnText.Get();
    if (button) button->interactable = true;
    if (caption) caption->SetText(kReady);
}

// ---- leaving ------------------------------------------------------------------------

void UI_ShopPanel::OnBackBtnClicked() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // Hiding destroys this panel at once: nothing of it is touched after this line.
    if (registry && registry->GetShopPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetShopPanel());
}

void UI_ShopPanel::OnFlipCardBtnClicked() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetFlipCardPanel()) registry->Show(registry->GetFlipCardPanel());
}
