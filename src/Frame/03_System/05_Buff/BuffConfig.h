#pragma once
// BuffConfig: one kind of buff: how long it lasts, how often its periodic effect runs,
// how many layers it stacks to, and its three effects.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Frame/03_System/05_Buff/BuffEffectDataBase.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VeskStudio::Frame::_03_System::_05_Buff {

class BuffConfig : public _01_Base::ConfigBase {
  public:
    std::string buffName;
    std::string description;
    std::shared_ptr<const engine::Sprite> icon;
    int32_t maxLayer = 1;
    float duration = 0.0f;
    float periodicTime = 0.0f;
    std::shared_ptr<BuffEffectDataBase> startEffect, periodicEffect, endEffect;

    bool canStack() const { return maxLayer > 1; }
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
