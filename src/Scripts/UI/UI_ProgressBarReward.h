#pragma once
// UI_ProgressBarReward: the pop-up the in-game panel opens when its merge bar is full. It
// draws two rewards from the progress-bar reward configuration and pays both twice over
// after a rewarded video; closing it pays nothing. While it is open game time stands still
// (the board is paused); it closes with the game (UI_LogicalManager::CloseGamePopUps).

#include "Scripts/So/RewardType.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PlayerData;
class ProgressBarRewardSo;

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class UI_ProgressBarReward : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> item1Image, item2Image;
    engine::Ref<engine::ui::Text> item1AmountText, item2AmountText;
    engine::Ref<engine::ui::Button> getRewardButton, closeButton;
    const ProgressBarRewardSo* progressBarSo = nullptr;
    engine::Sprite* ballCoinImage = nullptr;
    engine::Sprite* acc001Image = nullptr;
    engine::Sprite* acc002Image = nullptr;
    engine::Sprite* acc003Image = nullptr;
    std::string adplacementName;
    std::optional<std::string> adplacementID;
    RewardType item1RewardType = RewardType::BallCoin;
    RewardType item2RewardType = RewardType::BallCoin;
    int32_t item1Amount = 0;
    int32_t item2Amount = 0;
    std::shared_ptr<PlayerData> playerData;
    engine::Ref<engine::GameObject> popUpObject;
    VeskStudio::Frame::_02_Manager::IAdSDK* _adSDK = nullptr;

    void OnGetRewardButtonClicked();
    void OnCloseButtonClicked();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void DrawRewards();
    /// Fills one slot from a drawn entry; false (slot untouched) for an unknown type.
    bool SetSlot(engine::ui::Image* image, engine::ui::Text* amountText, RewardType type,
                 int32_t amount);
    void Pay(RewardType type, int32_t amount);
    void Close();
    engine::Routine PayDoubled();
    void OnRewardVedioReward(std::string placementId);

    bool wired_ = false;
    float timeScaleBefore_ = 1.0f;
};
