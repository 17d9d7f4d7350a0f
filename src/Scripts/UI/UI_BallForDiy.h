#pragma once
// UI_BallForDiy: a bead placed on the workshop's bracelet. It sits under one of the
// bracelet's slot objects; when the desk is cleared ("OnGFBallReturn" with its id) it
// shrinks away and goes back to the object pool.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

class UI_BallForDiy : public engine::Behaviour {
  public:
    int32_t id = 0;            ///< bead id of the bead configuration
    int32_t slotPosition = 0;  ///< the slot it sits in, 0..11

    static constexpr float kShrinkSeconds = 0.2f;

    void SetupBall(int32_t _id, int32_t _slotPosition);
    /// Shrinks to scale 0, then parks in the pool; a second call while shrinking does nothing.
    void HideBall();
    bool IsHiding() const { return hiding_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnGFBallReturn(int32_t ballId);

    bool hiding_ = false;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
