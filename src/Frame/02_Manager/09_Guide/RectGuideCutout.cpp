#include "Frame/02_Manager/09_Guide/RectGuideCutout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace VeskStudio::Frame::_02_Manager {

void RectGuideCutout::ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* rect) {
    GuideCutoutBase::ShowGuideCutOut(canvas, rect);
    width = CornerWidth();
    height = CornerHeight();
    cornerRadius = 0.0f;
    const engine::ui::Image* image =
        rect ? rect->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
    const float localWidth = rect ? rect->rect().size().x : 0.0f;
    if (image && localWidth > 0.0f) cornerRadius = image->cornerRadius * width / localWidth;
    if (!material) return;
    material->SetFloat("_SliderX", width / 2.0f);
    material->SetFloat("_SliderY", height / 2.0f);
    material->SetFloat("_Radius", cornerRadius);
}

}  // namespace VeskStudio::Frame::_02_Manager
