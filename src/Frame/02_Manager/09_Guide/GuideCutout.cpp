#include "Frame/02_Manager/09_Guide/GuideCutout.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VeskStudio::Frame::_02_Manager {

// References already set are kept. The filter is registered here because the image consults only
// the filter it holds.
void GuideCutout::OnCreate() {
    if (!mask) mask = gameObject()->GetComponent<engine::ui::Image>();
    if (!rectGuideCutout) rectGuideCutout = gameObject()->GetComponent<RectGuideCutout>();
    if (!circleGuideCutout) circleGuideCutout = gameObject()->GetComponent<CircleGuideCutout>();
    if (engine::ui::Image* image = mask.Get()) image->raycastFilter = this;
}

void GuideCutout::ShowGuideCutout(engine::ui::RectTransform* rect, GuideCutoutType guideCutoutType,
                                  bool passClick) {
    target = rect;
    canPassClick = passClick;
    GuideCutoutBase* calculator = nullptr;
    std::shared_ptr<engine::Material> material;
    switch (guideCutoutType) {
        case GuideCutoutType::Circle:
            material = circleGuidMat;
            calculator = circleGuideCutout.Get();
            break;
        case GuideCutoutType::Rect:
            material = rectGuidMat;
            calculator = rectGuideCutout.Get();
            break;
        default:
            return;
    }
    if (engine::ui::Image* image = mask.Get()) image->material = material;
    engine::GameObject* canvasObject =
        UIManager::Instance ? UIManager::Instance->_canvas.Get() : nullptr;
    auto* canvas = canvasObject ? canvasObject->GetComponent<engine::ui::Canvas>() : nullptr;
    if (calculator) calculator->ShowGuideCutOut(canvas, rect);
}

bool GuideCutout::IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera*) const {
    const engine::ui::RectTransform* rect = target.Get();
    if (!rect || !canPassClick) return true;
    // The test uses the target's screen rectangle for both shapes, so the corners of a circle
    // outside that rectangle still block.
    return !rect->ScreenRect().Contains(screenPoint);
}

}  // namespace VeskStudio::Frame::_02_Manager
