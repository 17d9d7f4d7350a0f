/*
 * Switches states so that at most one has hooks in the hub: LeaveCurrent exits and unhooks the old
 * one, EnterState enters and hooks the new one. Stop also empties the state table.
 */
#include "Frame/01_Base/04_FSM/StateMachine.h"

#include "Tools/03_Extension/VeskExtention.h"

namespace VeskStudio::Frame::_01_Base {

namespace {
using Tools::VeskExtention;
}

StateMachine::~StateMachine() {
    // A machine dropped without Stop must not leave hooks to freed states in the hub.
    LeaveCurrent();
}

void StateMachine::LeaveCurrent() {
    StateBase* state = currStateObj;
    if (!state) return;
    state->Exit();
    // These must bind the same object and methods as EnterState, or the hub finds nothing to
    // remove.
    VeskExtention::RemoveUpdate(this, engine::Bind(state, &StateBase::Update));
    VeskExtention::RemoveLateUpdate(this, engine::Bind(state, &StateBase::LateUpdate));
    VeskExtention::RemoveFixedUpdate(this, engine::Bind(state, &StateBase::FixedUpdate));
    currStateObj = nullptr;
}

void StateMachine::EnterState(int32_t stateType, StateBase* state) {
    currStateObj = state;
    CurrStatType = stateType;
    // Runs before the hooks are added, so Enter precedes the state's first Update.
    state->Enter();
    VeskExtention::AddUpdate(this, engine::Bind(state, &StateBase::Update));
    VeskExtention::AddLateUpdate(this, engine::Bind(state, &StateBase::LateUpdate));
    VeskExtention::AddFixedUpdate(this, engine::Bind(state, &StateBase::FixedUpdate));
}

void StateMachine::Stop() {
    LeaveCurrent();
    // Without this reset, ChangeState to the last type would be refused as already current.
    CurrStatType = -1;
    // Ownership is released first because UnInit takes the object over; keeping it here would free
    // it twice.
    for (auto& [type, state] : stateDic) state.release()->UnInit();
    stateDic.clear();
}

void StateMachine::Destroy(std::unique_ptr<StateMachine> machine) {
    if (!machine) return;
    machine->Stop();
    machine->owner = nullptr;
    if (auto* pool = _02_Manager::PoolManager::Instance.Get()) pool->PushObject(std::move(machine));
}

}  // namespace VeskStudio::Frame::_01_Base
