#include "Scripts/UI/UI_NewUserGiftPanel.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <deque>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

// The two twelves below are independent: one picks the bead kind, the other is how many beads of
// it are added.
constexpr int32_t kGiftCoins = 10000;
constexpr int32_t kGiftBeadKind = 12;
constexpr const char* kGiftBeadName = "红玛瑙";
constexpr int32_t kGiftBeads = 12;

}  // namespace

void UI_NewUserGiftPanel::OnStart() {
    iAdSDK = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    _playerData = GameDataManager::Instance ? GameDataManager::Instance->GetPlayerData() : nullptr;
    if (!getRewardButton || !closeButton) return;
    getRewardButton->interactable = true;
    closeButton->interactable = true;
    getRewardButton->onClick.Add(
        engine::Bind(this, &UI_NewUserGiftPanel::OnGetRewardButtonClicked));
    closeButton->onClick.Add(engine::Bind(this, &UI_NewUserGiftPanel::OnCloseButtonClicked));
    if (EventManager::Instance)
        EventManager::Instance->AddListener<std::string>(
            SDKConst::OnRewardVedioReward,
            engine::Bind(this, &UI_NewUserGiftPanel::OnRewardVedioReward));
    wired_ = true;
    SetButtonsActive(false);
    PlayEntrance();
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile)
        newUserGiftPlacementId =
            SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(newUserGiftPlacementName);
}

void UI_NewUserGiftPanel::OnDestroy() {
    if (!wired_) return;
    if (getRewardButton)
        getRewardButton->onClick.Remove(
            engine::Bind(this, &UI_NewUserGiftPanel::OnGetRewardButtonClicked));
    if (closeButton)
        closeButton->onClick.Remove(engine::Bind(this, &UI_NewUserGiftPanel::OnCloseButtonClicked));
    // The event manager is reached through its own instance rather than owned by this panel, so
    // the listener is removed here to keep it from calling into a destroyed panel.
    if (EventManager::Instance)
        EventManager::Instance->RemoveListener<std::string>(
            SDKConst::OnRewardVedioReward,
            engine::Bind(this, &UI_NewUserGiftPanel::OnRewardVedioReward));
    wired_ = false;
}

// ---- entrance -----------------------------------------------------------------------

void UI_NewUserGiftPanel::PlayEntrance() {
    // All pictures shrink to nothing first, otherwise the later ones would stand at full size
    // while waiting for their turn.
    for (auto& item : rewardItems)
        if (item) item->transform()->SetLocalScale(glm::vec3(0.0f));
    if (rewardItems.empty()) {
        ShowButtons();
        return;
    }
    const int32_t total = static_cast<int32_t>(rewardItems.size());
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        engine::GameObject* item = rewardItems[i].Get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        // Each picture waits 0.25 s longer than the one before it and then animates for 0.5 + 0.2
        // + 0.15 = 0.85 s. Picture 3 therefore starts at 0.75 s and ends at 1.6 s. The sequence is
        // linked to the panel because its completion callback uses it.
        engine::Sequence::Create()
            .AppendInterval(static_cast<float>(i) * 0.25f)
            .AppendCallback([] { GameSounds::PlayRandomMergePop(); })
            .Append(engine::Tween::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutElastic))
            .Append(engine::Tween::Scale(t, 0.8f, 0.2f))
            .Append(engine::Tween::Scale(t, 0.9f, 0.15f))
            .SetLink(this)
            .OnComplete([this, total] {
                // The buttons appear on the completion that brings the count up to the list's
                // size, whichever picture that belongs to.
                if (++completedAnimCount == total) ShowButtons();
            });
    }
}

void UI_NewUserGiftPanel::SetButtonsActive(bool active) {
    if (getRewardButton) getRewardButton->gameObject()->SetActive(active);
    if (closeButton) closeButton->gameObject()->SetActive(active);
}

void UI_NewUserGiftPanel::ShowButtons() {
    SetButtonsActive(true);
    for (engine::ui::Button* button : {getRewardButton.Get(), closeButton.Get()}) {
        if (!button) continue;
        // Starts from zero after activation so that the tween has a visible growth to play.
        button->transform()->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(button->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    GameSounds::PlayRandomMergePop();
}

// ---- buttons ------------------------------------------------------------------------

void UI_NewUserGiftPanel::OnGetRewardButtonClicked() {
    GameSounds::PlayButtonClick();
    // Only requests the video; the pack is credited later, when OnRewardVedioReward hears the
    // matching placement.
    if (iAdSDK) iAdSDK->ShowRewardedVideoAd(newUserGiftPlacementId);
}

void UI_NewUserGiftPanel::OnCloseButtonClicked() {
    GameSounds::PlayButtonClick();
    Close();
}

void UI_NewUserGiftPanel::Close() {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // Hiding destroys this panel at once: nothing of it is touched after this line.
    if (registry && registry->GetNewUserGiftPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetNewUserGiftPanel());
}

// ---- the claim ----------------------------------------------------------------------

void UI_NewUserGiftPanel::OnRewardVedioReward(std::string placementId) {
    // The reward event carries a placement id and is also handled by other panels, such as the
    // main panel with its doubled result, so a video watched for something else must not pay out
    // this pack.
    if (newUserGiftPlacementId && placementId == *newUserGiftPlacementId) StartRoutine(Claim());
}

void UI_NewUserGiftPanel::GrantPack() {
    if (!_playerData) return;
    _playerData->GetBallData(kGiftBeadKind, kGiftBeadName)->currentNum += kGiftBeads;
    for (const BoosterIds::BoosterRow& booster : BoosterIds::Rows())
        (*_playerData).*booster.count += 1;
    _playerData->ballCoins += kGiftCoins;
    _playerData->isGetStaterPack = true;
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
    if (!EventManager::Instance) return;
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnPlayerBallCoinNumChange,
                                                  _playerData->ballCoins);
    EventManager::Instance->EventTrigger(ProjectConst::OnPlayerGetNewUserGift);
}

engine::Routine UI_NewUserGiftPanel::Claim() {
    co_await engine::Seconds{0.25f};
    // Hidden before the grant so that neither button can be pressed while the marks play.
    SetButtonsActive(false);
    // The grant precedes the animation: if the panel goes away halfway through the marks, the
    // player still has the pack.
    GrantPack();
    std::deque<engine::Ref<engine::GameObject>> marks;
    for (auto& item : rewardItems)
        if (item)
            if (engine::Transform* mark = item->transform()->Find("GetReward"))
                marks.emplace_back(mark->gameObject());
    // With no marks to play, the panel closes straight away, without the tip shown at the end of
    // the normal path.
    if (marks.empty()) {
        GameSounds::PlayButtonClick();
        Close();
        co_return;
    }
    // Marks play strictly one after another: each pop lasts 0.65 s, with 0.2 s between two of
    // them. Four marks take about 4 x 0.65 + 3 x 0.2 = 3.2 s.
    while (!marks.empty()) {
        engine::GameObject* mark = marks.front().Get();
        marks.pop_front();
        // The reference is read again for each mark, since the object may have gone while earlier
        // ones were playing.
        if (mark) {
            mark->SetActive(true);
            engine::Transform* t = mark->transform();
            t->SetLocalScale(glm::vec3(0.0f));
            GameSounds::PlayRandomMergePop();
            engine::TweenHandle pop =
                engine::Sequence::Create()
                    .Append(engine::Tween::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
                    .Append(engine::Tween::Scale(t, 0.95f, 0.2f))
                    .Append(engine::Tween::Scale(t, 1.0f, 0.15f))
                    .SetLink(this);
            while (pop.IsActive()) co_await engine::NextFrame{};
        }
        if (!marks.empty()) co_await engine::Seconds{0.2f};
    }
    if (UIManager::Instance) UIManager::Instance->ShowTips("已成功领取福气礼包所有奖励！");
    Close();
}
