/*
 * Maps a language to the address of its font field, so null means an unlisted language, while a
 * non-null result may still point to an empty font.
 */
#include "Frame/02_Manager/06_Localization/LocalizationFontSO.h"

namespace VeskStudio::Frame::_02_Manager {

const std::shared_ptr<engine::Font>* LocalizationFontSO::FontFor(LanguageType language) const {
    switch (language) {
        case LanguageType::Chinese:
            return &chineseFont;
        case LanguageType::English:
            return &englishFont;
        case LanguageType::Japanese:
            return &japaneseFont;
        case LanguageType::Korean:
            return &koreanFont;
        case LanguageType::Thai:
            return &thaiFont;
        case LanguageType::Vietnamese:
            return &VietnamFont;
        case LanguageType::ChineseTraditional:
            return &chineseTraditionalFont;
    }
    // Reached only by a value outside the enumerators, such as 7.
    return nullptr;
}

}  // namespace VeskStudio::Frame::_02_Manager
