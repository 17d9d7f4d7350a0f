#pragma once
// RectGuideCutout: a rectangular hole the size of the target, its corners rounded as the
// target's own image rounds them ("_Radius"), so the hole shows the control and no more.

#include "Frame/02_Manager/09_Guide/GuideCutoutBase.h"

namespace VeskStudio::Frame::_02_Manager {

class RectGuideCutout : public GuideCutoutBase {
  public:
    float width = 0.0f;
    float height = 0.0f;
    float cornerRadius = 0.0f;  ///< in canvas units

    void ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* target) override;
};

}  // namespace VeskStudio::Frame::_02_Manager
