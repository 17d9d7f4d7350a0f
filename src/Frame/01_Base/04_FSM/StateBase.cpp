/*
 * Ties a state to its machine, and at the end gives the object to the plain-object pool, or
 * deletes it when no pool is live.
 */
#include "Frame/01_Base/04_FSM/StateBase.h"

#include "Tools/03_Extension/VeskExtention.h"

#include <memory>

namespace VeskStudio::Frame::_01_Base {

void StateBase::Init(IStateMachineOwner*, int32_t, StateMachine* machine) {
    stateMachine = machine;
}

void StateBase::UnInit() {
    std::unique_ptr<StateBase> self(this);
    if (!_02_Manager::PoolManager::Instance) return;  // no pool: the object is simply freed
    Tools::VeskExtention::ObjectPushPool(std::move(self));
}

}  // namespace VeskStudio::Frame::_01_Base
