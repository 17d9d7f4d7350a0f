#pragma once
// SingletonMono<T>: a behaviour published as T::Instance when it is created, unless a
// live one is published already. The slot is a Ref: it reads null once the behaviour is
// destroyed, so a scene's singleton is republished each time its scene loads.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_01_Base {

template <class T>
class SingletonMono : public engine::Behaviour {
  public:
    static inline engine::Ref<T> Instance;

  protected:
    void OnCreate() override {
        if (!Instance) Instance = static_cast<T*>(this);
    }
};

}  // namespace VeskStudio::Frame::_01_Base
