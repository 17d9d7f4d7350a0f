#pragma once
// A texture that cameras can draw into (Camera::targetTexture) and whose pixels can be
// read back and saved as PNG. The device makes its frame buffer on first use.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }

    /// RGBA8, top row first, of what cameras last drew into it. False (with a log line)
    /// on the null device or before anything was drawn.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;
    /// ReadPixels, then a PNG file at `path`.
    bool SavePng(const std::filesystem::path& path) const;

  private:
    int width_;
    int height_;
    uint64_t id_;
};

}  // namespace engine
