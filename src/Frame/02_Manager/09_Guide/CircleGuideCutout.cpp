#include "Frame/02_Manager/09_Guide/CircleGuideCutout.h"

#include <cmath>

namespace VeskStudio::Frame::_02_Manager {

void CircleGuideCutout::ShowGuideCutOut(engine::ui::Canvas* canvas,
                                        engine::ui::RectTransform* rect) {
    GuideCutoutBase::ShowGuideCutOut(canvas, rect);
    const float halfWidth = CornerWidth() / 2.0f;
    const float halfHeight = CornerHeight() / 2.0f;
    r = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    if (material) material->SetFloat("_Slider", r);
}

}  // namespace VeskStudio::Frame::_02_Manager
