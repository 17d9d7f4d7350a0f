/*
 * Gives the states a common base that looks up the hero in Init, so that each Update can read the
 * hero and choose the next state.
 */
#pragma once
// The hero's three states.

#include "Frame/01_Base/04_FSM/StateBase.h"

namespace sandbox {

class SandboxHero;

class HeroState : public VeskStudio::Frame::_01_Base::StateBase {
  public:
    void Init(VeskStudio::Frame::_01_Base::IStateMachineOwner* owner, int32_t stateType,
              VeskStudio::Frame::_01_Base::StateMachine* machine) override;

  protected:
    // Null until Init has run.
    SandboxHero* hero = nullptr;
};

class HeroIdleState : public HeroState {
  public:
    void Update() override;
};

class HeroMoveState : public HeroState {
  public:
    void Update() override;
};

class HeroAttackState : public HeroState {
  public:
    void Enter() override;
    void Update() override;
};

}  // namespace sandbox
