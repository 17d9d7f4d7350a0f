#pragma once
// The context of a tracked event. Part of the layer's vocabulary; unused here.

#include "Frame/02_Manager/10_SDK/Core/AdContext.h"

namespace VeskStudio::Frame::_02_Manager {

struct EventContext {
    AdContext Ad;
};

}  // namespace VeskStudio::Frame::_02_Manager
