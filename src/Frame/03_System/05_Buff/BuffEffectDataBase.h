#pragma once

namespace VeskStudio::Frame::_03_System::_05_Buff {

/// What a buff does at its start, periodically or at its end; a resolver applies it.
class BuffEffectDataBase {
  public:
    virtual ~BuffEffectDataBase() = default;
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
