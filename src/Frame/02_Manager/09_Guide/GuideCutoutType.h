/*
 * Selects the material and calculator GuideCutout uses for a hole.
 */
#pragma once

namespace VeskStudio::Frame::_02_Manager {

enum class GuideCutoutType : int { Rect = 0, Circle = 1 };

}  // namespace VeskStudio::Frame::_02_Manager
