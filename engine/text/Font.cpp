#include "engine/text/Font.h"

#include "engine/core/AppIdentity.h"

#include "engine/core/Log.h"
#include "engine/text/TextLayouter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

namespace {
std::filesystem::path& DefaultFileSetting() {
    static std::filesystem::path file;
    return file;
}

std::optional<FontFile> DefaultFontFile() {
    if (!DefaultFileSetting().empty()) return FontFile{DefaultFileSetting(), 0};
    if (const char* env = AppIdentity::Current().Environment("FONT"); env && *env)
        return FontFile{env, 0};
    return FontLocator::Find(Font::kDefaultFamily, U'紫');
}

FT_Face Face(void* face) {
    return static_cast<FT_Face>(face);
}

// Weak pointers let RefillFullAtlases reach every loaded font without keeping any alive; expired
// entries stay until its next call.
std::vector<std::weak_ptr<Font>>& LiveFonts() {
    static std::vector<std::weak_ptr<Font>> fonts;
    return fonts;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const FontFile& file) {
    std::shared_ptr<Font> font(new Font());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("font: FreeType does not start");
        return nullptr;
    }
    // Stored before the face is opened, so that on failure the destructor still releases the
    // library.
    font->library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) != 0) {
        Log::Error("font: cannot open {} (face {}) as a font", file.path.string(), file.faceIndex);
        return nullptr;
    }
    font->face_ = face;
    LiveFonts().push_back(font);
    return font;
}

void Font::RefillFullAtlases() {
    auto& fonts = LiveFonts();
    std::erase_if(fonts, [](const std::weak_ptr<Font>& f) { return f.expired(); });
    for (const auto& weak : fonts) {
        const std::shared_ptr<Font> font = weak.lock();
        if (!font || !font->atlas_.full()) continue;
        // The cache, the pixels and the generation change together: a cached glyph left behind
        // would point at cleared pixels.
        font->glyphs_.clear();
        font->atlas_.Clear();
        ++font->generation_;
    }
}

const std::shared_ptr<Font>& Font::Default() {
    // Looked up once, safely from any thread: the app starts the lookup on a worker at launch.
    static const std::shared_ptr<Font> font = []() -> std::shared_ptr<Font> {
        std::optional<FontFile> file = DefaultFontFile();
        if (!file) {
            Log::Error(
                "font: '{}' is not installed (Debian package fonts-wqy-microhei); text will not be "
                "drawn",
                kDefaultFamily);
            return nullptr;
        }
        return Load(*file);
    }();
    return font;
}

void Font::SetDefaultFile(const std::filesystem::path& file) {
    DefaultFileSetting() = file;
}

Font::~Font() {
    // The face belongs to the library, so it is released first.
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void Font::UseSize(int pixelSize) {
    if (pixelSize == currentSize_) return;
    FT_Set_Pixel_Sizes(Face(face_), 0, static_cast<FT_UInt>(pixelSize));
    currentSize_ = pixelSize;
}

FontMetrics Font::Metrics(int pixelSize) {
    UseSize(pixelSize);
    // FreeType counts in 64ths of a pixel, with the descender negative below the baseline: -640
    // becomes 10 pixels.
    const FT_Size_Metrics& m = Face(face_)->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

const GlyphInfo& Font::Glyph(char32_t codePoint, int pixelSize, bool bold) {
    // Bit 0 is bold, the next 15 bits the size, and the code point sits above them: 'A' (0x41) at
    // 48 bold gives 0x410061.
    uint64_t key = (static_cast<uint64_t>(codePoint) << 16) |
                   (static_cast<uint64_t>(pixelSize & 0x7FFF) << 1) | (bold ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo info = Rasterise(codePoint, pixelSize, bold);
    if (atlas_.full()) {
        // Not kept: it is drawn once the atlas has been refilled.
        static GlyphInfo refused;
        // This one slot is shared by all fonts, so the reference holds only until the next refused
        // glyph. References into the map last until the atlas is refilled.
        refused = info;
        return refused;
    }
    return glyphs_.emplace(key, info).first->second;
}

GlyphInfo Font::Rasterise(char32_t codePoint, int pixelSize, bool bold) {
    GlyphInfo info;
    UseSize(pixelSize);
    FT_Face face = Face(face_);
    // A character that fails to load gives an empty glyph with no advance. Embedded bitmaps are
    // turned off because only outlines can be emboldened.
    if (FT_Load_Char(face, codePoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return info;
    FT_GlyphSlot slot = face->glyph;
    // Bold thickens by 1/24 of the size, in 64ths: 48 pixels gives 128, or 2 pixels. The advance
    // grows by the same amount, as emboldening the outline does not change it.
    FT_Pos strength = bold ? pixelSize * 64 / 24 : 0;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, strength);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return info;
    info.advance = static_cast<float>(slot->advance.x + strength) / 64.0f;
    const FT_Bitmap& bitmap = slot->bitmap;
    info.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    info.bearing = {slot->bitmap_left, slot->bitmap_top};
    // A space has no pixels but keeps its advance, so the pen still moves.
    if (info.size.x == 0 || info.size.y == 0) return info;
    glm::ivec2 at = atlas_.Add(info.size.x, info.size.y, bitmap.buffer, bitmap.pitch);
    if (at.x < 0) {
        // The advance stays, so the line keeps its width while the refused glyph is not drawn.
        info.size = {0, 0};
        return info;
    }
    float atlasSize = static_cast<float>(atlas_.size());
    info.uvMin = glm::vec2(at) / atlasSize;
    info.uvMax = glm::vec2(at + info.size) / atlasSize;
    return info;
}

TextLayout Font::Layout(std::string_view text, glm::vec2 box, const TextStyle& style) {
    return TextLayouter(*this, style).Layout(text, box);
}

glm::vec2 Font::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle measuring = style;
    // With no finite width there is nothing to wrap at, so the text is measured unwrapped.
    measuring.wrap = std::isfinite(maxWidth) && style.wrap;
    return TextLayouter(*this, measuring).Measure(text, maxWidth);
}

}  // namespace engine
