#pragma once

#include "Frame/03_System/05_Buff/BuffEffectResolverBase.h"

namespace VeskStudio::Frame::_03_System::_05_Buff {

/// A resolver that applies nothing: a starting point for a game's own.
class BuffResolverExample : public BuffEffectResolverBase {
  public:
    void Resolve(Buff&, const BuffEffectDataBase&) override {}
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
