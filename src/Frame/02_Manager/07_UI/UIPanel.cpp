#include "Frame/02_Manager/07_UI/UIPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"

namespace VeskStudio::Frame::_02_Manager {

void UIPanel::OnStart() {
    if (EventManager::Instance)
        languageSubscription_.Add<>(*EventManager::Instance, _01_Base::GameConst::UpdateLanguage,
                                    engine::Bind(this, &UIPanel::OnLanguageChange));
    // A panel opened after the last change starts in the current language too.
    OnLanguageChange();
}

void UIPanel::OnDestroy() {
    languageSubscription_.RemoveAll();
}

}  // namespace VeskStudio::Frame::_02_Manager
