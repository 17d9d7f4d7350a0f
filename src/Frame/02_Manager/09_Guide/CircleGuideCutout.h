#pragma once
// CircleGuideCutout: a round hole through the target's corners (radius: half the diagonal).

#include "Frame/02_Manager/09_Guide/GuideCutoutBase.h"

namespace VeskStudio::Frame::_02_Manager {

class CircleGuideCutout : public GuideCutoutBase {
  public:
    float r = 0.0f;

    void ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* target) override;
};

}  // namespace VeskStudio::Frame::_02_Manager
