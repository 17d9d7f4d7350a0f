/*
 * Clamps before scaling, so input outside the range lands on an end of the result.
 */
#include "SimpleMath.h"

#include <algorithm>

namespace VeskStudio::Tools::_02_SimpleUtils {

float SimpleMath::Normalize(float value, float min, float max) {
    // 7 in the range 5 to 10 gives 0.4.
    return (std::clamp(value, min, max) - min) / (max - min);
}

float SimpleMath::Denormalize(float normalizedValue, float min, float max) {
    return std::clamp(normalizedValue, 0.0f, 1.0f) * (max - min) + min;
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
