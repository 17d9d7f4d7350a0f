#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between neighbours
}

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), texture_(std::make_shared<Texture>(size, size, TextureFormat::R8)) {}

glm::ivec2 GlyphAtlas::Add(int w, int h, const uint8_t* coverage, int pitch) {
    if (w <= 0 || h <= 0) return {0, 0};
    if (rowX_ + w + kPadding > size_) {
        rowX_ = kPadding;
        rowY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (rowY_ + h + kPadding > size_ || w + 2 * kPadding > size_) {
        if (!full_)
            Log::Info("glyph atlas: the {}x{} atlas is full; it is emptied and refilled", size_,
                      size_);
        full_ = true;
        return {-1, -1};
    }
    glm::ivec2 at(rowX_, rowY_);
    std::vector<uint8_t> packed(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row)
        std::memcpy(&packed[static_cast<size_t>(row) * w], coverage + row * pitch, w);
    texture_->WriteRegion(at.x, at.y, w, h, packed.data());
    rowX_ += w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);
    return at;
}

void GlyphAtlas::Clear() {
    const std::vector<uint8_t> zeros(static_cast<size_t>(size_) * size_, 0);
    texture_->WriteRegion(0, 0, size_, size_, zeros.data());
    rowX_ = rowY_ = kPadding;
    rowHeight_ = 0;
    full_ = false;
}

}  // namespace engine
