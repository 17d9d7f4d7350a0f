#pragma once
// BuffEffectResolverBase: turns a buff's effect data into changes on a character.

#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_03_System::_05_Buff {

class Buff;
class BuffEffectDataBase;

class BuffEffectResolverBase : public engine::Behaviour {
  public:
    virtual void Resolve(Buff& buff, const BuffEffectDataBase& effectData) = 0;
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
