#include "Frame/02_Manager/09_Guide/GuideManager.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/09_Guide/GuideConst.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"

namespace VeskStudio::Frame::_02_Manager {

void GuideManager::OnStart() {
    if (EventManager* bus = EventManager::Instance.Get())
        subscriptions_.Add(*bus, GuideConst::OnFinishGuide,
                           engine::Bind(this, &GuideManager::OnFinishGuide));
}

// The event bus must not keep a handler bound to a destroyed manager.
void GuideManager::OnDestroy() {
    subscriptions_.RemoveAll();
}

void GuideManager::OnFinishGuide(engine::GameObject* guidePanel) {
    if (guidePanel && UIManager::Instance) UIManager::Instance->HidePanel(guidePanel->name);
}

// Only a finished answer is cached; an unfinished one is read again on the next call.
bool GuideManager::IsPanelGuideFinish(const std::string& panelName) const {
    if (finished_.contains(panelName)) return true;
    if (engine::Prefs::GetInt(panelName) == 0) return false;
    finished_.insert(panelName);
    return true;
}

void GuideManager::SetPanelGuideFinishStatus(const std::string& panelName, int32_t status) {
    engine::Prefs::SetInt(panelName, status);
    // Zero must drop the cached answer, or the panel would still count as finished. A nonzero
    // status is cached by the next query.
    if (status == 0) finished_.erase(panelName);
}

}  // namespace VeskStudio::Frame::_02_Manager
