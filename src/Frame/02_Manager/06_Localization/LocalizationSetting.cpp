/*
 * Resolves content in three steps, bag, key, then language, and throws at the first that fails, so
 * the message names the missing level. The result refers to content held by the table, so it must
 * not outlive that entry.
 */
#include "Frame/02_Manager/06_Localization/LocalizationSetting.h"

namespace VeskStudio::Frame::_02_Manager {

const ILanguage_Content& LocalizationSetting::Entry(const std::string& bagName,
                                                    const std::string& contentKey,
                                                    LanguageType languageType) const {
    auto bag = dataBag.find(bagName);
    if (bag == dataBag.end())
        throw LocalizationLookupError("no localization bag '" + bagName + "'");
    auto item = bag->second.find(contentKey);
    if (item == bag->second.end())
        throw LocalizationLookupError("no key '" + contentKey + "' in localization bag '" +
                                      bagName + "'");
    auto entry = item->second.contentDic.find(languageType);
    // A null content pointer counts as a missing language: bag "UI", key "Start" and Thai would
    // report 'UI/Start' and language 4.
    if (entry == item->second.contentDic.end() || !entry->second)
        throw LocalizationLookupError("'" + bagName + "/" + contentKey +
                                      "' has no entry for language " +
                                      std::to_string(static_cast<int>(languageType)));
    return *entry->second;
}

}  // namespace VeskStudio::Frame::_02_Manager
