#pragma once
// MonoManager: the per-frame listener hub for objects that are not behaviours.

#include "Frame/02_Manager/ManagerBase.h"
#include "engine/core/Delegate.h"

namespace VeskStudio::Frame::_02_Manager {

class MonoManager : public ManagerBase<MonoManager> {
  public:
    using Callback = engine::Delegate<void()>;

    void AddUpdateListener(Callback callback) { updateEvent.Add(std::move(callback)); }
    // Matches by an equal delegate, so callers may bind the same object and method afresh, as
    // StateMachine does.
    void RemoveUpdateListener(const Callback& callback) { updateEvent.Remove(callback); }
    void AddLateUpdateListener(Callback callback) { lateUpdateEvent.Add(std::move(callback)); }
    void RemoveLateUpdateListener(const Callback& callback) { lateUpdateEvent.Remove(callback); }
    void AddFixedUpdateListener(Callback callback) { fixedUpdateEvent.Add(std::move(callback)); }
    void RemoveFixedUpdateListener(const Callback& callback) { fixedUpdateEvent.Remove(callback); }
    void RemoveAllUpdateListener();

    engine::MulticastList<> updateEvent;
    engine::MulticastList<> lateUpdateEvent;
    engine::MulticastList<> fixedUpdateEvent;

  protected:
    void OnUpdate() override { updateEvent.Invoke(); }
    void OnLateUpdate() override { lateUpdateEvent.Invoke(); }
    void OnPhysicsStep() override { fixedUpdateEvent.Invoke(); }
};

}  // namespace VeskStudio::Frame::_02_Manager
