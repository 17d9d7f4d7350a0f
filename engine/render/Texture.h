#pragma once
// Texture: pixels kept on the CPU and uploaded to the device when they change.
// Row 0 is the top of the image; v = 0 samples it. Shared between users by shared_ptr.

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFormat : uint8_t { Rgba8, R8 };

class Texture {
  public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A texture holding a copy of `rgba` (width * height * 4 bytes, top row first).
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba);
    /// A 1x1 texture of one colour (0..1 components).
    static std::shared_ptr<Texture> Solid(glm::vec4 color);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    /// Write access to every pixel; the whole texture is uploaded again.
    std::vector<uint8_t>& EditPixels();
    /// Copies `rows` into the rectangle (x, y, w, h) and marks only it for upload.
    void WriteRegion(int x, int y, int w, int h, const uint8_t* data);

    /// Unique for the run: the device keys its copy by it.
    uint64_t id() const { return id_; }
    /// Bumped by every change.
    uint32_t version() const { return version_; }
    /// The rectangle changed since the last upload (x, y, w, h), or w = 0 when none.
    glm::ivec4 dirtyRect() const { return dirty_; }
    /// The device calls this once it has uploaded the changes.
    void ClearDirty() const { dirty_ = {0, 0, 0, 0}; }

    bool linearFilter = true;
    bool repeat = false;

  private:
    void MarkDirty(int x, int y, int w, int h);

    int width_;
    int height_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint32_t version_ = 1;
    mutable glm::ivec4 dirty_;
};

}  // namespace engine
