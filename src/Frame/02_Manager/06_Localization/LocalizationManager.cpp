/*
 * Stores the language before raising the update event, so listeners that read it or call
 * ChangeTMPFont during the event get the new one.
 */
#include "Frame/02_Manager/06_Localization/LocalizationManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/ui/Text.h"

namespace VeskStudio::Frame::_02_Manager {

void LocalizationManager::SetCurrLanguageType(LanguageType value) {
    currLanguageType = value;
    // Without an event bus the language still changes, but nobody is told.
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<>(_01_Base::GameConst::UpdateLanguage);
}

void LocalizationManager::ChangeTMPFont(const std::vector<engine::ui::Text*>& labels) const {
    if (!FontSo || labels.empty()) return;
    const std::shared_ptr<engine::Font>* font = FontSo->FontFor(currLanguageType);
    if (!font) return;
    for (engine::ui::Text* label : labels)
        if (label) label->font = *font;
}

}  // namespace VeskStudio::Frame::_02_Manager
