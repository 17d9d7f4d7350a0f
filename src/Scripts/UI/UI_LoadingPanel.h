#pragma once
// UI_LoadingPanel: the cover shown while a scene loads. It hides the scene swap, swallows
// touches, and moves its bar with the load's progress ("LoadingSceneProgress"). Its callers
// show and hide it around each load.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UI_LoadingPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> progressFill;
    engine::Ref<engine::ui::Text> progressText;
    /// Share of the bar per second the fill may catch up with the load; it never runs back.
    float catchUpSpeed = 2.5f;

    /// The load's progress as last reported, 0..1.
    float targetProgress() const { return target_; }

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnLoadingSceneProgress(float progress);
    void Show(float shown);
    float target_ = 0.0f;
    float shown_ = 0.0f;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
