#pragma once
// UI_NewUserGiftPanel: the one-time starter pack (10000 ball coins, one of each booster,
// 12 beads of workshop kind 12), claimed by one rewarded video. The pack's pictures pop in
// one after another, then the buttons; after the video each picture gets its "GetReward"
// mark and the panel closes. The main panel opens it by itself for a logged-in player who
// has not claimed it, and stops offering it once `isGetStaterPack` is set.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerData;

namespace engine::ui {
class Button;
}

namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class UI_NewUserGiftPanel : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> rewardItems;
    engine::Ref<engine::ui::Button> getRewardButton, closeButton;
    std::string newUserGiftPlacementName;
    std::optional<std::string> newUserGiftPlacementId;
    int32_t completedAnimCount = 0;
    std::shared_ptr<PlayerData> _playerData;
    VeskStudio::Frame::_02_Manager::IAdSDK* iAdSDK = nullptr;

    void OnGetRewardButtonClicked();
    void OnCloseButtonClicked();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void PlayEntrance();
    void ShowButtons();
    void SetButtonsActive(bool active);
    void GrantPack();
    void Close();
    engine::Routine Claim();
    void OnRewardVedioReward(std::string placementId);

    bool wired_ = false;
};
