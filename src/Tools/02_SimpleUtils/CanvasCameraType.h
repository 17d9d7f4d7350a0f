#pragma once
// How the canvas under a linked label is seen: as a screen overlay (a tap's pixel is its
// world point) or through the main camera.

namespace VeskStudio::Tools::_02_SimpleUtils {

enum class CanvasCameraType {
    overlay = 0,
    camera = 1,
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
