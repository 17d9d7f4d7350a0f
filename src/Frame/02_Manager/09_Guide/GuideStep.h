#pragma once
// GuideStep: one step of a guide panel (a direct child of it): the control its hole is
// cut around, the hole's shape, whether presses inside the hole reach the control, and
// the step's own explanation, which can grow into view when the step comes up.

#include "Frame/02_Manager/09_Guide/GuideCutoutType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class GuideCutout;

class GuideStep : public engine::Behaviour {
  public:
    std::string stepName;
    engine::Ref<engine::ui::RectTransform> target;
    GuideCutoutType guideCutoutType = GuideCutoutType::Rect;
    bool canPassClick = true;
    bool NeedchildPanelScaleAnimation = false;
    engine::Ref<engine::GameObject> childPanel;

    void Excute(GuideCutout& guideCutout);

  protected:
    void OnEnable() override;
};

}  // namespace VeskStudio::Frame::_02_Manager
