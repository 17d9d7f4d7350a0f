#pragma once
// UI_InGamePanel: the screen over the board while a game is played. It shows the score and
// the best score, previews the next bead, fills a merge progress bar that opens the
// progress-bar reward panel, carries the three booster buttons with their counts, the
// overlay of an armed Acc002 and the back button with its quit confirmation.
//
// It does no gameplay itself: booster presses become "OnAcc00NBtnClicked" requests that
// AcceleratorManager performs, and a booster that has run out asks for a rewarded video,
// whose payout performs the booster one second later without spending stock.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class PlayerData;
enum class BallType : int32_t;

class UI_InGamePanel final : public engine::Behaviour {
  public:
    /// Seconds the score counts up over for a step of 2 points or more.
    static constexpr float kScoreCountSeconds = 1.0f;
    static constexpr float kPreviewSeconds = 0.3f;
    static constexpr float kPreviewScale = 1.2f;
    /// Share of its resting size a new preview pops from.
    static constexpr float kPreviewPopFrom = 0.85f;
    static constexpr float kFillSeconds = 0.3f;
    /// Seconds from a booster's video payout until the booster is performed.
    static constexpr float kRewardedUseDelay = 1.0f;

    engine::Ref<engine::ui::Image> nextBallSprite;
    engine::Ref<engine::ui::Text> JiFenText;
    engine::Ref<engine::ui::Text> HighestScoreText;
    engine::Ref<engine::GameObject> backPopup;
    engine::Ref<engine::ui::Button> yesBtn;
    engine::Ref<engine::ui::Button> noBtn;
    engine::Ref<engine::ui::Button> backBtn;
    engine::Ref<engine::ui::Button> acc001Btn;
    engine::Ref<engine::ui::Button> acc002Btn;
    engine::Ref<engine::ui::Button> acc003Btn;
    engine::Ref<engine::ui::Button> acc002BackBtn;
    engine::Ref<engine::ui::RectTransform> BottomArea;
    engine::Ref<engine::GameObject> Acc002Cover;
    /// Height of the bottom strip on a 16:9 screen (or a wider one).
    float baseHeight = 200.0f;
    float bottomPadding = 0.0f;  ///< added to the strip's height on every screen
    std::string acc001PlacementName;
    std::string acc002PlacementName;
    std::string acc003PlacementName;
    std::optional<std::string> acc001PlacementId;
    std::optional<std::string> acc002PlacementId;
    std::optional<std::string> acc003PlacementId;
    engine::Ref<engine::ui::Image> fillImage;
    int32_t maxFillNumber = 0;
    int32_t currentFillCounter = 0;
    engine::Ref<engine::GameObject> rewardItem;
    int32_t lastValue = 0;
    std::shared_ptr<PlayerData> _playerData;
    int32_t booster001Num = 0;
    int32_t booster002Num = 0;
    int32_t booster003Num = 0;
    engine::Ref<engine::GameObject> acc001AdObj;
    engine::Ref<engine::GameObject> acc002AdObj;
    engine::Ref<engine::GameObject> acc003AdObj;
    engine::Ref<engine::GameObject> acc001NumObj;
    engine::Ref<engine::GameObject> acc002NumObj;
    engine::Ref<engine::GameObject> acc003NumObj;
    engine::Ref<engine::ui::Text> acc001NumberText;
    engine::Ref<engine::ui::Text> acc002NumberText;
    engine::Ref<engine::ui::Text> acc003NumberText;
    /// The rewarded-video service (a wrapper component implementing IAdSDK).
    engine::Ref<engine::Component> _adSDK;

    /// The best-score line as the panel writes it.
    static std::string HighestScoreLabel(int32_t best);

    void Init();
    void UnInit();
    void SetupAccObject();
    void UpdateBottomArea();

    void OnInGameScoreUpdate(int32_t value);
    void OnNextBallPreview(engine::Sprite* _nextBallSprite);
    void OnAccBlasterFinish();
    void UpdateBoosterNumber();
    void OnRewardVedioReward(std::string placementId);
    void OnAcc002CoverShow();
    void OnAcc002CoverHide();
    void OnNewBallSpawnAfterMerge(BallType kind, glm::vec3 position);
    /// A resumed board's score, best score and merge bar, shown at once (no count-up).
    void ShowRestoredScore(int32_t score, int32_t best, int32_t mergeBar);
    /// A resumed board had Acc002 armed: the cover is up and its button waits; returns the
    /// button the pick is answered with (null without one).
    engine::ui::Button* ShowRestoredPick();

    void OnBackBtnClicked();
    void OnNoBtnClicked();
    void OnYesBtnClicked();
    void OnAcc001BtnClicked();
    void OnAcc002BtnClicked();
    void Onacc003BtnClicked();
    void OnAcc002BackBtnClicked();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine DoUserBooster();
    engine::Routine DoUserBooster002();
    engine::Routine DoUserBooster003();
    /// Booster `booster` (0..2, BoosterIds::Rows()) pressed: its request, or its video.
    void OnBoosterBtnClicked(size_t booster);
    /// A booster's video paid: the request without spending stock, a moment later.
    engine::Routine UseRewardedBooster(size_t booster);
    VeskStudio::Frame::_02_Manager::IAdSDK* AdSDK() const;
    void FindBadges();
    /// Toasts rest high on the screen while the board is up, low again once it is gone.
    void TipsOverBoard(bool over);
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
