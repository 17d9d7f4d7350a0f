#pragma once
// GlyphAtlas: one-byte coverage bitmaps of glyphs packed in rows of a single texture,
// filled on demand. Only the rectangle a new glyph occupies is uploaded again.

#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int size = 2048);

    /// Places a w x h bitmap; returns its top-left pixel, or (-1, -1) when the atlas is full.
    glm::ivec2 Add(int w, int h, const uint8_t* coverage, int pitch);
    /// Empties the atlas (the texture too, so no old coverage bleeds into new glyphs).
    void Clear();
    /// Whether a glyph has been refused since the last Clear.
    bool full() const { return full_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int size() const { return size_; }

  private:
    int size_;
    std::shared_ptr<Texture> texture_;
    int rowX_ = 1;
    int rowY_ = 1;
    int rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine
