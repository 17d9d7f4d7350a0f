#include "engine/text/FontLocator.h"

#ifdef __ANDROID__
#include <filesystem>
#include <system_error>
#elif !defined(ENGINE_NO_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

#ifdef __ANDROID__
// Android has no fontconfig: its system fonts sit in one folder under names that have
// stayed put for years. The CJK collection's third face is Simplified Chinese; phones
// older than the collection carry the fallback font.
std::optional<FontFile> FontLocator::Find(const std::string& /*family*/, char32_t /*mustCover*/) {
    const FontFile known[] = {{"/system/fonts/NotoSansCJK-Regular.ttc", 2},
                              {"/system/fonts/NotoSansSC-Regular.otf", 0},
                              {"/system/fonts/DroidSansFallbackFull.ttf", 0},
                              {"/system/fonts/DroidSansFallback.ttf", 0}};
    std::error_code ec;
    for (const FontFile& font : known)
        if (std::filesystem::is_regular_file(font.path, ec)) return font;
    return std::nullopt;
}
#elif defined(ENGINE_NO_FONTCONFIG)
// No font configuration to ask (a browser): the packed font is named by the app's <prefix>FONT.
std::optional<FontFile> FontLocator::Find(const std::string& /*family*/, char32_t /*mustCover*/) {
    return std::nullopt;
}
#else

std::optional<FontFile> FontLocator::Find(const std::string& family, char32_t mustCover) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        int index = 0;
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                      FcCharSetHasChar(chars, static_cast<FcChar32>(mustCover));
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}
#endif

}  // namespace engine
