/*
 * Plain effect data: a kind with a fixed and a multiplier amount, both 0 by default; nothing is
 * computed here.
 */
#pragma once

#include "Frame/03_System/05_Buff/BuffEffectDataBase.h"
#include "Frame/03_System/05_Buff/BuffEffectType.h"

namespace VeskStudio::Frame::_03_System::_05_Buff {

class SimpleBuffEffectData : public BuffEffectDataBase {
  public:
    BuffEffectType type = BuffEffectType::Hp;
    float fixedValue = 0.0f;
    float multiplierValue = 0.0f;
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
