/*
 * Holds pixels on the CPU and tracks a version and the rectangle changed. EditPixels marks the
 * whole texture, WriteRegion only what it copied.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0),
      id_(GpuReleaseQueue::NextId()),
      dirty_(0, 0, width_, height_) {}

Texture::~Texture() {
    GpuReleaseQueue::Push(id_);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba) {
    auto texture = std::make_shared<Texture>(width, height);
    // A new texture starts wholly dirty, so no marking is needed. Null data or a size below 1
    // leaves the pixels zero.
    if (rgba && width > 0 && height > 0)
        std::memcpy(texture->pixels_.data(), rgba, texture->pixels_.size());
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(glm::vec4 color) {
    auto texture = std::make_shared<Texture>(1, 1);
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    for (int i = 0; i < 4; ++i)
        texture->pixels_[i] =
            static_cast<uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return texture;
}

std::vector<uint8_t>& Texture::EditPixels() {
    // Marked at the call, not at the write, so fetch the reference again for each round of edits.
    MarkDirty(0, 0, width_, height_);
    return pixels_;
}

void Texture::WriteRegion(int x, int y, int w, int h, const uint8_t* data) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) {
        Log::Error("Texture::WriteRegion: {}x{} at ({}, {}) is outside the {}x{} texture", w, h, x,
                   y, width_, height_);
        return;
    }
    const int bpp = bytesPerPixel();
    // Source rows are packed w pixels apart, destination rows width_ pixels apart.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * bpp],
                    data + static_cast<size_t>(row) * w * bpp, static_cast<size_t>(w) * bpp);
    MarkDirty(x, y, w, h);
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    ++version_;
    // Zero width means nothing is pending; merging would stretch the area to the origin.
    if (dirty_.z == 0) {
        dirty_ = {x, y, w, h};
        return;
    }
    // The bounding box of both: {0, 0, 10, 10} and {20, 5, 4, 4} give {0, 0, 24, 10}.
    int x0 = std::min(dirty_.x, x), y0 = std::min(dirty_.y, y);
    int x1 = std::max(dirty_.x + dirty_.z, x + w), y1 = std::max(dirty_.y + dirty_.w, y + h);
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
