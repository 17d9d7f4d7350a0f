#pragma once
// A platform service's reply status. Part of the layer's vocabulary; unused here.

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct ByteDanceResponse {
    int32_t code = 0;
    std::string message;
};

}  // namespace VeskStudio::Frame::_02_Manager
