/*
 * Names what a simple buff effect acts on, currently just Hp.
 */
#pragma once

namespace VeskStudio::Frame::_03_System::_05_Buff {

enum class BuffEffectType : int { Hp = 0 };

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
