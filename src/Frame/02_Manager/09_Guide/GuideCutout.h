#pragma once
// GuideCutout: sits on the guide's full-screen mask image. It puts the material of the
// step's shape on the mask, has the shape's calculator place the hole over the target,
// and filters the mask's pointer tests so that, where a step allows, presses inside the
// hole reach the control beneath.

#include "Frame/02_Manager/09_Guide/CircleGuideCutout.h"
#include "Frame/02_Manager/09_Guide/GuideCutoutType.h"
#include "Frame/02_Manager/09_Guide/RectGuideCutout.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace VeskStudio::Frame::_02_Manager {

class GuideCutout : public engine::ui::RaycastFilter {
  public:
    std::shared_ptr<engine::Material> rectGuidMat;
    std::shared_ptr<engine::Material> circleGuidMat;
    engine::Ref<RectGuideCutout> rectGuideCutout;
    engine::Ref<CircleGuideCutout> circleGuideCutout;
    engine::Ref<engine::ui::Image> mask;
    engine::Ref<engine::ui::RectTransform> target;
    bool canPassClick = false;

    void ShowGuideCutout(engine::ui::RectTransform* target, GuideCutoutType guideCutoutType,
                         bool canPassClick);
    /// True: the mask takes (and so blocks) the press.
    bool IsRaycastLocationValid(glm::vec2 screenPoint,
                                const engine::Camera* eventCamera) const override;

  protected:
    void OnCreate() override;
};

}  // namespace VeskStudio::Frame::_02_Manager
