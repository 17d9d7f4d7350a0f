#pragma once
// UIPanel: the framework's abstract panel. On its first frame it follows "UpdateLanguage"
// with OnLanguageChange; when destroyed it stops.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_02_Manager {

class UIPanel : public engine::Behaviour {
  public:
    virtual void OnLanguageChange() = 0;
    virtual void Init() = 0;
    virtual void UnInit() = 0;

  protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override {}
    void OnUpdate() override {}

  private:
    EventSubscriptions languageSubscription_;
};

}  // namespace VeskStudio::Frame::_02_Manager
