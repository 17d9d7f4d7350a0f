#pragma once
// GuideManager: closes a guide panel when it reports its last step done, and remembers
// per guided panel whether its guide was finished (an int in the preference store under
// the panel's name; absent counts as not finished). A finished guide is remembered here
// too, so the per-frame question does not go to the store again.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/ManagerBase.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace engine {
class GameObject;
}

namespace VeskStudio::Frame::_02_Manager {

class GuideManager : public ManagerBase<GuideManager> {
  public:
    void OnFinishGuide(engine::GameObject* guidePanel);
    bool IsPanelGuideFinish(const std::string& panelName) const;
    void SetPanelGuideFinishStatus(const std::string& panelName, int32_t status);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    EventSubscriptions subscriptions_;
    mutable std::unordered_set<std::string> finished_;
};

}  // namespace VeskStudio::Frame::_02_Manager
