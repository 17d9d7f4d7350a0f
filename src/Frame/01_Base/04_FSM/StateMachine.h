#pragma once
// StateMachine: a small finite-state machine. States are told apart by an integer type
// the owner chooses; each type gets one state object, from the plain-object pool, on its
// first use, kept until Stop. Only the current state's hooks are registered with the
// per-frame hub.
//
//   machine->Init(this);
//   machine->ChangeState<IdleState>(kIdle);
//   ...
//   machine->ChangeState<AttackState>(kAttack);   // Idle exits, Attack enters
//   StateMachine::Destroy(std::move(machine));    // at the owner's end

#include "Frame/01_Base/04_FSM/StateBase.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"

#include <cstdint>
#include <map>
#include <memory>

namespace VeskStudio::Frame::_01_Base {

class StateMachine {
  public:
    int32_t CurrStatType = -1;
    StateBase* currStateObj = nullptr;
    IStateMachineOwner* owner = nullptr;
    std::map<int32_t, std::unique_ptr<StateBase>> stateDic;

    ~StateMachine();

    void Init(IStateMachineOwner* machineOwner) { owner = machineOwner; }

    /// Leaves the current state and enters `newStateType` (made as a T on first use).
    /// False, with nothing changed, when it is already current and `reCurrstate` is false.
    template <class T>
    bool ChangeState(int32_t newStateType, bool reCurrstate = false);

    /// Leaves the current state and gives every state object back to the pool.
    void Stop();
    /// Stops the machine, forgets its owner and parks the machine in the pool.
    static void Destroy(std::unique_ptr<StateMachine> machine);

  private:
    void LeaveCurrent();
    void EnterState(int32_t stateType, StateBase* state);
};

template <class T>
bool StateMachine::ChangeState(int32_t newStateType, bool reCurrstate) {
    if (newStateType == CurrStatType && !reCurrstate) return false;
    LeaveCurrent();
    auto it = stateDic.find(newStateType);
    if (it == stateDic.end()) {
        std::unique_ptr<StateBase> state;
        if (auto* pool = _02_Manager::PoolManager::Instance.Get())
            state = pool->GetObject<T>();
        else
            state = std::make_unique<T>();
        state->Init(owner, newStateType, this);
        it = stateDic.emplace(newStateType, std::move(state)).first;
    }
    EnterState(newStateType, it->second.get());
    return true;
}

}  // namespace VeskStudio::Frame::_01_Base
