#pragma once
// StateBase: one state of a StateMachine. A state object is made once per state type,
// taken from the plain-object pool, and while it is current its three hooks are called
// by MonoManager every frame, after the frame's updates, and on every physics step.

#include "Frame/01_Base/04_FSM/IStateMachineOwner.h"

#include <cstdint>

namespace VeskStudio::Frame::_01_Base {

class StateMachine;

class StateBase {
  public:
    virtual ~StateBase() = default;

    virtual void Init(IStateMachineOwner* owner, int32_t stateType, StateMachine* stateMachine);
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    /// Parks this object in the plain-object pool, which takes it over: the caller must
    /// have let go of it (a machine releases its own).
    void UnInit();

  protected:
    StateMachine* stateMachine = nullptr;
};

}  // namespace VeskStudio::Frame::_01_Base
