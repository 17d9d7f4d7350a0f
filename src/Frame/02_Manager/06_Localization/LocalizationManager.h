#pragma once
// LocalizationManager: the current display language, content lookup by bag and key, and
// the text font for the language. Setting the language raises "UpdateLanguage" (no
// payload), even when it does not change.

#include "Frame/02_Manager/06_Localization/LanguageType.h"
#include "Frame/02_Manager/06_Localization/LocalizationFontSO.h"
#include "Frame/02_Manager/06_Localization/LocalizationSetting.h"
#include "Frame/02_Manager/ManagerBase.h"

#include <vector>

namespace engine::ui {
class Text;
}

namespace VeskStudio::Frame::_02_Manager {

class LocalizationManager : public ManagerBase<LocalizationManager> {
  public:
    /// The content table and the font table, set in the scene (owned by the configuration).
    const _02_Manager::LocalizationSetting* LocalizationSetting = nullptr;
    const LocalizationFontSO* FontSo = nullptr;

    LanguageType CurrLanguageType() const { return currLanguageType; }
    void SetCurrLanguageType(LanguageType value);

    /// The current language's content as a T (null when the entry is of another kind).
    /// Throws LocalizationLookupError for a missing bag, key or language, or no table.
    template <class T>
    const T* GetContent(const std::string& bagName, const std::string& contentKey) const {
        if (!LocalizationSetting)
            throw LocalizationLookupError("LocalizationManager has no LocalizationSetting");
        return LocalizationSetting->GetContent<T>(bagName, contentKey, currLanguageType);
    }

    /// Gives every label the current language's font from FontSo.
    void ChangeTMPFont(const std::vector<engine::ui::Text*>& labels) const;

  private:
    LanguageType currLanguageType = LanguageType::Chinese;
};

}  // namespace VeskStudio::Frame::_02_Manager
