#pragma once
// PNG encoding of RGBA8 pixels (top row first). Compresses at zlib level 1: several times
// faster than the usual default for screenshots, at a slightly larger file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class PngEncoder {
  public:
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int width, int height);
    /// Encodes and writes atomically enough for screenshots; false with a log line on failure.
    static bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& rgba,
                          int width, int height);
};

}  // namespace engine
