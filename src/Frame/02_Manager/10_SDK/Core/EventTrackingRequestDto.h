#pragma once
// An event-tracking request. Part of the layer's vocabulary; no endpoint takes it here.

#include "Frame/02_Manager/10_SDK/Core/EventContext.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct EventTrackingRequestDto {
    std::string EventType;
    EventContext Context;
    int64_t Timestamp = 0;
    std::map<std::string, std::any> CustomProperties;
};

}  // namespace VeskStudio::Frame::_02_Manager
