#pragma once
// Character: the behaviour an action game's characters derive from; empty here.

#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_01_Base {

class Character : public engine::Behaviour {
  protected:
    void OnStart() override {}
    void OnUpdate() override {}
};

}  // namespace VeskStudio::Frame::_01_Base
