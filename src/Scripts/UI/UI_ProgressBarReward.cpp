#include "Scripts/UI/UI_ProgressBarReward.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/ProgressBarRewardSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::UIManager;

// The board stands still while the pop-up is up, as it does under a video: no bead falls,
// no line timer runs, nothing is missed behind the card.
void UI_ProgressBarReward::OnEnable() {
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void UI_ProgressBarReward::OnDisable() {
    engine::Time::SetTimeScale(timeScaleBefore_);
}

void UI_ProgressBarReward::OnStart() {
    _adSDK = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    if (popUpObject) {
        popUpObject->transform()->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(popUpObject->transform(), 1.0f, 0.5f).SetUpdate(true);
    }
    if (!getRewardButton || !closeButton) return;
    getRewardButton->onClick.Add(
        engine::Bind(this, &UI_ProgressBarReward::OnGetRewardButtonClicked));
    closeButton->onClick.Add(engine::Bind(this, &UI_ProgressBarReward::OnCloseButtonClicked));
    DrawRewards();
    playerData = GameDataManager::Instance ? GameDataManager::Instance->GetPlayerData() : nullptr;
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile)
        adplacementID = SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(adplacementName);
    if (EventManager::Instance)
        EventManager::Instance->AddListener<std::string>(
            SDKConst::OnRewardVedioReward,
            engine::Bind(this, &UI_ProgressBarReward::OnRewardVedioReward));
    wired_ = true;
}

void UI_ProgressBarReward::OnDestroy() {
    if (!wired_) return;
    if (getRewardButton)
        getRewardButton->onClick.Remove(
            engine::Bind(this, &UI_ProgressBarReward::OnGetRewardButtonClicked));
    if (closeButton)
        closeButton->onClick.Remove(
            engine::Bind(this, &UI_ProgressBarReward::OnCloseButtonClicked));
    if (EventManager::Instance)
        EventManager::Instance->RemoveListener<std::string>(
            SDKConst::OnRewardVedioReward,
            engine::Bind(this, &UI_ProgressBarReward::OnRewardVedioReward));
    wired_ = false;
}

// ---- the two rewards ----------------------------------------------------------------

void UI_ProgressBarReward::DrawRewards() {
    // An empty list has nothing to draw: the slots stay as they are.
    if (!progressBarSo || progressBarSo->progressBarRewards.empty()) return;
    const auto& list = progressBarSo->progressBarRewards;
    const int count = static_cast<int>(list.size());
    engine::Random& random = engine::Engine::Current().random();
    const ProgressBarReward& first = list[static_cast<size_t>(random.Range(0, count))];
    // Type and amount are kept only if the slot accepted them. After an unknown type the slot
    // keeps its defaults, BallCoin with amount 0, and Pay then adds nothing for it.
    if (SetSlot(item1Image.Get(), item1AmountText.Get(), first.rewardType, first.rewardAmount)) {
        item1RewardType = first.rewardType;
        item1Amount = first.rewardAmount;
    }
    // The second draw uses the same full list as the first, so both slots can show the same entry.
    const ProgressBarReward& second = list[static_cast<size_t>(random.Range(0, count))];
    if (SetSlot(item2Image.Get(), item2AmountText.Get(), second.rewardType, second.rewardAmount)) {
        item2RewardType = second.rewardType;
        item2Amount = second.rewardAmount;
    }
}

bool UI_ProgressBarReward::SetSlot(engine::ui::Image* image, engine::ui::Text* amountText,
                                   RewardType type, int32_t amount) {
    engine::Sprite* icon = nullptr;
    if (type == RewardType::BallCoin) {
        icon = ballCoinImage;
    } else if (const BoosterIds::BoosterRow* booster = BoosterIds::Find(type)) {
        const std::array<engine::Sprite*, BoosterIds::kCount> icons{acc001Image, acc002Image,
                                                                    acc003Image};
        icon = icons[BoosterIds::IndexOf(*booster)];
    } else {
        return false;
    }
    if (image) image->SetSprite(icon);
    if (amountText) amountText->SetText(std::to_string(amount));
    return true;
}

void UI_ProgressBarReward::Pay(RewardType type, int32_t amount) {
    if (type == RewardType::BallCoin)
        playerData->ballCoins += 2 * amount;
    else if (const BoosterIds::BoosterRow* booster = BoosterIds::Find(type))
        (*playerData).*booster->count += 2 * amount;
}

// ---- buttons and the video ----------------------------------------------------------

void UI_ProgressBarReward::OnGetRewardButtonClicked() {
    if (_adSDK) _adSDK->ShowRewardedVideoAd(adplacementID);
}

void UI_ProgressBarReward::OnCloseButtonClicked() {
    Close();
}

void UI_ProgressBarReward::Close() {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // Hiding destroys this panel at once: nothing of it is touched after this line.
    if (registry && registry->GetProgressBarRewardPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetProgressBarRewardPanel());
}

void UI_ProgressBarReward::OnRewardVedioReward(std::string placementId) {
    // The event carries a placement id, and only a report for this panel's own placement starts
    // the payment.
    if (adplacementID && placementId == *adplacementID) StartRoutine(PayDoubled());
}

engine::Routine UI_ProgressBarReward::PayDoubled() {
    co_await engine::RealSeconds{0.5f};  // game time stands still under the pop-up
    if (!playerData) co_return;
    Pay(item1RewardType, item1Amount);
    Pay(item2RewardType, item2Amount);
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
    if (UIManager::Instance) UIManager::Instance->ShowTips("成功领取奖励");
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger(ProjectConst::UpdateBoosterNumber);
    Close();
}
