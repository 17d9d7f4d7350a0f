#include "sandbox/SandboxArt.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <vector>

namespace sandbox {

std::shared_ptr<engine::Sprite> Disc(glm::vec4 color) {
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p((x + 0.5f) / kSize * 2.0f - 1.0f, (y + 0.5f) / kSize * 2.0f - 1.0f);
            const float r = glm::length(p);
            const float alpha = glm::clamp((1.0f - r) * kSize * 0.5f, 0.0f, 1.0f);
            // Darker towards the rim, a soft highlight up and to the left.
            const float shade = r > 0.82f ? 0.62f : 1.0f - 0.25f * r;
            const float shine =
                glm::clamp(1.0f - glm::length(p - glm::vec2(-0.35f, -0.35f)) * 2.4f, 0.0f, 1.0f) *
                0.5f;
            uint8_t* px = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            for (int c = 0; c < 3; ++c)
                px[c] =
                    static_cast<uint8_t>(glm::clamp(color[c] * shade + shine, 0.0f, 1.0f) * 255.0f);
            px[3] = static_cast<uint8_t>(alpha * color.a * 255.0f);
        }
    }
    return std::make_shared<engine::Sprite>(
        engine::Texture::FromPixels(kSize, kSize, pixels.data()), static_cast<float>(kSize));
}

}  // namespace sandbox
