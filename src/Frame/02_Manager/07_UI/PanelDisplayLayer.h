#pragma once
// The five display layers of the UI canvas; a higher layer draws over a lower one.

#include <cstdint>

namespace VeskStudio::Frame::_02_Manager {

enum class PanelDisplayLayer : int32_t {
    layer01 = 0,
    layer02 = 1,
    layer03 = 2,
    layer04 = 3,
    layer05 = 4,
};

}  // namespace VeskStudio::Frame::_02_Manager
