#pragma once
// UI_GameOverPanel: the result card over the main panel after a game. It counts the
// game's score and the best score up, records the score as the last-game score (what the
// player pours into bracelets) and the best score, and offers two ways out: take the
// result, or watch a video to double it. The doubling itself is granted by the main
// panel when the video pays; this panel only asks for the video.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class UI_GameOverPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> bestScoreText;
    engine::Ref<engine::ui::Button> doubleBtn;
    engine::Ref<engine::ui::Button> normalBtn;
    /// Shown when the game beat the best score (the best label still counts to the old one).
    engine::Ref<engine::GameObject> newRecordMark;
    std::string resultDoublePlacementName;
    std::optional<std::string> resultDoublePlacementId;
    int32_t currentScore = 0;
    /// Looked up again before each use: the wrapper lives on the persistent root.
    VeskStudio::Frame::_02_Manager::IAdSDK* iAdSDK = nullptr;

    /// Called by the panel registry right after opening the panel, before its first frame.
    void SetupScoreText(int32_t currentScore);
    void OnNormalBtnClick();
    void OnDoubleBtnClick();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
    engine::TweenHandle pulse_;
};
