#pragma once
// One localizable item: its content per language.

#include "Frame/02_Manager/06_Localization/ILanguage_Content.h"
#include "Frame/02_Manager/06_Localization/LanguageType.h"

#include <map>
#include <memory>

namespace VeskStudio::Frame::_02_Manager {

class LocalizationModel {
  public:
    std::map<LanguageType, std::shared_ptr<ILanguage_Content>> contentDic;
};

}  // namespace VeskStudio::Frame::_02_Manager
