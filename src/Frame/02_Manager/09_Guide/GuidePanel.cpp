#include "Frame/02_Manager/09_Guide/GuidePanel.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/09_Guide/GuideConst.h"
#include "engine/scene/GameObject.h"

namespace VeskStudio::Frame::_02_Manager {

void GuidePanel::OnStart() {
    guideCutout = gameObject()->GetComponent<GuideCutout>();
    currentStepNum = 0;
    guideSteps.clear();
    for (const auto& child : gameObject()->children())
        if (auto* step = child->GetComponent<GuideStep>()) guideSteps.emplace_back(step);
    // With no step children this call leaves the executing flag set and shows nothing.
    ExcuteStep(0);
}

GuideStep* GuidePanel::CurrentStep() const {
    return InRange(currentStepNum) ? guideSteps[static_cast<size_t>(currentStepNum)].Get()
                                   : nullptr;
}

void GuidePanel::HideAllSteps() {
    for (const auto& step : guideSteps)
        if (step) step->gameObject()->SetActive(false);
}

void GuidePanel::ExcuteStep(int32_t stepNum) {
    // A call made while a step is still being set up is dropped, not queued.
    if (isExcuting) return;
    HideAllSteps();
    if (InRange(stepNum)) guideSteps[static_cast<size_t>(stepNum)]->gameObject()->SetActive(true);
    isExcuting = true;
    currentStepNum = stepNum;
    // Past the end the flag stays set: a guide that ran out takes no more steps.
    if (!InRange(stepNum)) return;
    if (GuideStep* step = CurrentStep(); step && guideCutout) step->Excute(*guideCutout);
    isExcuting = false;
}

void GuidePanel::ExcuteNextStep(const std::string& currentStepName) {
    GuideStep* step = CurrentStep();
    if (!step || step->stepName != currentStepName) return;
    if (InRange(currentStepNum + 1)) {
        HideAllSteps();
        ExcuteStep(currentStepNum + 1);
        return;
    }
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<engine::GameObject*>(GuideConst::OnFinishGuide,
                                                                  gameObject());
}

}  // namespace VeskStudio::Frame::_02_Manager
