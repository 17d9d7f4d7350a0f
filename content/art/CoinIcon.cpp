#include "content/art/CoinIcon.h"

#include "content/art/BeadKinds.h"
#include "content/art/GemImage.h"
#include "content/art/PixelCanvas.h"
#include "content/ui/Style.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

std::shared_ptr<engine::Texture> PaintCoin(int size) {
    PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size) / 160.0f;
    const glm::vec2 c(80.0f * s, 80.0f * s);
    const float r = 74.0f * s;
    canvas.Glow(c + glm::vec2(2.0f, 5.0f) * s, r * 1.08f, style::Rgb(0x8C4D4D, 0.28f));
    canvas.Fill(
        c - r, c + r,
        [&](glm::vec2 p) { return std::clamp(r - glm::length(p - c) + 0.5f, 0.0f, 1.0f); },
        [&](glm::vec2 p) {
            return glm::mix(style::Rgb(0xFFE28A), style::Rgb(0xE59A24),
                            (p.y - (c.y - r)) / (2.0f * r));
        });
    canvas.Annulus(c, r - 9.0f * s, 5.0f * s, style::Rgb(0xC97A12, 0.55f));
    canvas.Annulus(c, r - 1.5f * s, 3.0f * s, style::Rgb(0xFFF3C4, 0.7f));
    // A small rose gem in the middle: the coin of a bead game.
    const int d = static_cast<int>(std::lround(60.0f * s));
    auto gem = GemImage::Paint(d, style::Rgb(0xE0508E), style::Rgb(0xFFC2D6));
    const glm::vec2 at = c - static_cast<float>(d) * 0.5f;
    canvas.Draw(*gem, glm::ivec2(std::lround(at.x), std::lround(at.y)));
    canvas.Sparkle(c + glm::vec2(-36.0f, -34.0f) * s, 13.0f * s, 4.0f * s,
                   style::Rgb(0xFFFFFF, 0.9f));
    return canvas.ToTexture();
}

}  // namespace

const std::shared_ptr<engine::Sprite>& CoinSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>(
        PaintCoin(kCoinIconSize), static_cast<float>(kCoinIconSize));
    return sprite;
}

}  // namespace content
