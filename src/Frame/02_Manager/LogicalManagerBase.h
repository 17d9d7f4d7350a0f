#pragma once
// LogicalManagerBase<>: managers on GameRoot's logicalManger object, initialised after
// the framework managers. LogicalManagerBase<T> publishes T::Instance in Init.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_02_Manager {

template <class T = void>
class LogicalManagerBase;

template <>
class LogicalManagerBase<void> : public engine::Behaviour {
  public:
    virtual void Init() {}
};

template <class T>
class LogicalManagerBase : public LogicalManagerBase<void> {
  public:
    static inline engine::Ref<T> Instance;

    void Init() override { Instance = static_cast<T*>(this); }
};

}  // namespace VeskStudio::Frame::_02_Manager
