#pragma once
// FontLocator: finds a font file through fontconfig.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
};

class FontLocator {
  public:
    /// The file fontconfig matches for `family`, provided it covers `mustCover` (a code
    /// point the text needs, e.g. a Chinese character); nullopt otherwise.
    static std::optional<FontFile> Find(const std::string& family, char32_t mustCover);
};

}  // namespace engine
