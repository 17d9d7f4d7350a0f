#pragma once
// The ad part of an event-tracking context. Part of the layer's vocabulary; unused here.

#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct AdContext {
    std::string Callback;
};

}  // namespace VeskStudio::Frame::_02_Manager
