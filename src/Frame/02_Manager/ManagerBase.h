#pragma once
// ManagerBase<>: a framework manager on the root object; GameRoot calls Init on each, in
// attachment order. ManagerBase<T> publishes T::Instance in Init, unconditionally.
// (ManagerBase<> is the untyped base that GameRoot looks for.)

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_02_Manager {

template <class T = void>
class ManagerBase;

template <>
class ManagerBase<void> : public engine::Behaviour {
  public:
    virtual void Init() {}
};

template <class T>
class ManagerBase : public ManagerBase<void> {
  public:
    static inline engine::Ref<T> Instance;

    void Init() override { Instance = static_cast<T*>(this); }
};

}  // namespace VeskStudio::Frame::_02_Manager
