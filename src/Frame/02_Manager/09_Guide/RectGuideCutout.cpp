/*
 * Passes the hole to the material as half extents measured from the centre: a 200 by 80 target
 * gives 100 and 40.
 */
#include "Frame/02_Manager/09_Guide/RectGuideCutout.h"

namespace VeskStudio::Frame::_02_Manager {

void RectGuideCutout::ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* rect) {
    GuideCutoutBase::ShowGuideCutOut(canvas, rect);
    width = CornerWidth();
    height = CornerHeight();
    if (!material) return;
    material->SetFloat("_SliderX", width / 2.0f);
    material->SetFloat("_SliderY", height / 2.0f);
}

}  // namespace VeskStudio::Frame::_02_Manager
