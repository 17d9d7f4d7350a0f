/*
 * Hands the step's own settings to the shared cutout, and starts the explanation's scale animation
 * on each enable, from whatever scale it then has.
 */
#include "Frame/02_Manager/09_Guide/GuideStep.h"

#include "Frame/02_Manager/09_Guide/GuideCutout.h"
#include "engine/tween/Tween.h"

namespace VeskStudio::Frame::_02_Manager {

void GuideStep::OnEnable() {
    if (!NeedchildPanelScaleAnimation || !childPanel) return;
    engine::Tween::Scale(childPanel->transform(), 1.0f, 0.6f);
}

void GuideStep::Excute(GuideCutout& guideCutout) {
    guideCutout.ShowGuideCutout(target.Get(), guideCutoutType, canPassClick);
}

}  // namespace VeskStudio::Frame::_02_Manager
