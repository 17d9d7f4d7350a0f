#pragma once
// Maps a value between a range and the unit interval.

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleMath {
  public:
    /// (clamp(value, min, max) - min) / (max - min); callers pass a non-empty range.
    static float Normalize(float value, float min, float max);
    /// clamp(normalizedValue, 0, 1) * (max - min) + min.
    static float Denormalize(float normalizedValue, float min, float max);
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
