#pragma once
// One text font per language. Authored.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Frame/02_Manager/06_Localization/LanguageType.h"
#include "engine/text/Font.h"

#include <memory>

namespace VeskStudio::Frame::_02_Manager {

class LocalizationFontSO : public _01_Base::ConfigBase {
  public:
    std::shared_ptr<engine::Font> chineseFont;
    std::shared_ptr<engine::Font> chineseTraditionalFont;
    std::shared_ptr<engine::Font> englishFont;
    std::shared_ptr<engine::Font> japaneseFont;
    std::shared_ptr<engine::Font> koreanFont;
    std::shared_ptr<engine::Font> thaiFont;
    std::shared_ptr<engine::Font> VietnamFont;

    /// The font field for `language`; null for a value outside the seven languages.
    const std::shared_ptr<engine::Font>* FontFor(LanguageType language) const;
};

}  // namespace VeskStudio::Frame::_02_Manager
