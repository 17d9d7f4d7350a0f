#pragma once
// A PNG written by a screenshot test, read back for pixel checks.

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace screenshot {

struct PngPixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    /// 0..255 per channel; y counts from the top row.
    glm::ivec4 At(int x, int y) const {
        const uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
};

/// Empty (w = h = 0) when the file cannot be read.
PngPixels LoadPng(const std::filesystem::path& file);

}  // namespace screenshot
