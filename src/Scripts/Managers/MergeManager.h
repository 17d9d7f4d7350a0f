#pragma once
// MergeManager: turns a reported pair of touching beads into one bead of the next kind.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Behaviour.h"

class Ball;

class MergeManager : public engine::Behaviour {
  public:
    /// Announces kind + 1 at the pair's midpoint, then parks both beads and vibrates.
    void ProcessMerge(Ball* sender, Ball* other);

  protected:
    void OnStart() override { Init(); }
    void OnDestroy() override { UnInit(); }

  private:
    void Init();
    void UnInit();
    void OnBallCollision(Ball* sender, Ball* other);
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
