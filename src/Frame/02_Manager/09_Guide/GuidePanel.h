#pragma once
// GuidePanel: a guide shown as a panel of its own. Its direct children are its steps; it
// runs the first on its first frame and moves on only when the game reports the current
// step's name as done. After the last step it raises "OnFinishGuide" with its object, and
// the guide manager closes it.

#include "Frame/02_Manager/09_Guide/GuideCutout.h"
#include "Frame/02_Manager/09_Guide/GuideStep.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class GuidePanel : public engine::Behaviour {
  public:
    engine::Ref<GuideCutout> guideCutout;
    std::vector<engine::Ref<GuideStep>> guideSteps;
    int32_t currentStepNum = 0;
    bool isExcuting = false;

    void ExcuteStep(int32_t stepNum);
    void ExcuteNextStep(const std::string& currentStepName);
    void HideAllSteps();
    /// The step running now; null before the first or past the last.
    GuideStep* CurrentStep() const;

  protected:
    void OnStart() override;

  private:
    bool InRange(int32_t stepNum) const {
        return stepNum >= 0 && stepNum < static_cast<int32_t>(guideSteps.size());
    }
};

}  // namespace VeskStudio::Frame::_02_Manager
