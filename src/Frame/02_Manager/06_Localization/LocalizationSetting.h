#pragma once
// The content table: bag name -> content key -> item. Authored.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Frame/02_Manager/06_Localization/LocalizationModel.h"

#include <map>
#include <stdexcept>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

/// A bag, key or language the table does not hold.
class LocalizationLookupError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

class LocalizationSetting : public _01_Base::ConfigBase {
  public:
    std::map<std::string, std::map<std::string, LocalizationModel>> dataBag;

    /// The content of `contentKey` in `bagName` for `languageType` as a T, or null when the
    /// entry is of another kind. Throws LocalizationLookupError for a missing bag, key or
    /// language (there is no fall-back language).
    template <class T>
    const T* GetContent(const std::string& bagName, const std::string& contentKey,
                        LanguageType languageType) const {
        return dynamic_cast<const T*>(&Entry(bagName, contentKey, languageType));
    }

  private:
    const ILanguage_Content& Entry(const std::string& bagName, const std::string& contentKey,
                                   LanguageType languageType) const;
};

}  // namespace VeskStudio::Frame::_02_Manager
