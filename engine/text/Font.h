#pragma once
// Font: a FreeType face whose glyphs are rasterised on demand into one atlas per font.
// The default font is WenQuanYi Micro Hei, found through fontconfig (or the file set by
// SetDefaultFile / the app's <prefix>FONT environment variable); it covers Chinese and Latin.
//
//   auto font = engine::Font::Default();            // null after one clear log line if missing
//   engine::TextStyle style{.fontSize = 48, .horizontal = engine::TextAlignH::Center};
//   engine::TextLayout layout = font->Layout("<color=#FFD27A>紫石英</color> Bead 123", {600, 80},
//   style); drawList.AddText(layout, boxTopLeft); glm::vec2 preferred = font->Measure("Bead",
//   style);

#include "engine/render/TextLayout.h"
#include "engine/text/FontLocator.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace engine {

struct GlyphInfo {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::ivec2 size{0};     ///< bitmap pixels
    glm::ivec2 bearing{0};  ///< left of the pen, above the baseline
    float advance = 0.0f;   ///< pixels
};

struct FontMetrics {
    float ascender;    ///< pixels above the baseline
    float descender;   ///< pixels below it (positive)
    float lineHeight;  ///< baseline to baseline
};

class Font {
  public:
    static constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

    /// Null (with a log line) when the file cannot be opened as a font.
    static std::shared_ptr<Font> Load(const FontFile& file);
    /// The shared default font; null (after one error line) when it is missing.
    static const std::shared_ptr<Font>& Default();
    /// Overrides where Default() loads from (before its first call).
    static void SetDefaultFile(const std::filesystem::path& file);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const GlyphInfo& Glyph(char32_t codePoint, int pixelSize, bool bold);
    FontMetrics Metrics(int pixelSize);

    /// Lays `text` out in a box of `box` pixels (see TextLayout for the coordinates).
    TextLayout Layout(std::string_view text, glm::vec2 box, const TextStyle& style);
    /// The size the text takes on one line, or wrapped at `maxWidth`.
    glm::vec2 Measure(std::string_view text, const TextStyle& style,
                      float maxWidth = std::numeric_limits<float>::infinity());

    const std::shared_ptr<Texture>& atlasTexture() const { return atlas_.texture(); }

    /// Changes whenever the atlas is emptied: layouts made before hold stale places in it.
    uint32_t generation() const { return generation_; }
    /// Empties the atlas of every live font that refused a glyph, so it fills again with what
    /// is on screen now. Called between frames: a layout made earlier in the same frame would
    /// otherwise draw from cleared pixels.
    static void RefillFullAtlases();

  private:
    Font() = default;
    void UseSize(int pixelSize);
    GlyphInfo Rasterise(char32_t codePoint, int pixelSize, bool bold);

    void* library_ = nullptr;  ///< FT_Library
    void* face_ = nullptr;     ///< FT_Face
    int currentSize_ = 0;
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, GlyphInfo> glyphs_;
    uint32_t generation_ = 0;
};

}  // namespace engine
