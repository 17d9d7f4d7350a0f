#pragma once
// UITips: the toast line. Tips queue up and show one at a time, in order, each for the
// length of the animator's "Show" state, whose events StartShowAnimationEvent and
// EndShowAnimationEvent bracket it. The animator runs on unscaled time, so tips animate
// while the game is paused. A screen whose lower half is busy (the board's pile) asks for
// the "ShowHigh" state instead while it is up: the same tip, resting near the top.

#include "Frame/02_Manager/07_UI/UIPanel.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

#include <queue>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class UITips : public UIPanel, public engine::AnimationEventReceiver {
  public:
    engine::Ref<engine::ui::Text> infoText;
    engine::Ref<engine::Animator> animator;
    bool isShow = false;
    std::queue<std::string> TipQueue;

    static constexpr const char* kShowState = "Show";
    static constexpr const char* kShowHighState = "ShowHigh";
    /// The state the next tip plays (kShowState or kShowHighState).
    std::string showState = kShowState;

    void AddTip(const std::string& info);
    void StartShowAnimationEvent();
    void EndShowAnimationEvent();

    void OnLanguageChange() override {}
    /// Not supported: throws.
    void Init() override;
    /// Not supported: throws.
    void UnInit() override;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

  protected:
    void OnCreate() override;

  private:
    void Show();
    void UseLanguageFont();
};

}  // namespace VeskStudio::Frame::_02_Manager
