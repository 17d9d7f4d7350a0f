/*
 * Builds sprites from a whole texture or a chosen region, and converts that pixel region to
 * texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> tex, float ppu)
    : texture(std::move(tex)), pixelsPerUnit(ppu) {
    if (texture)
        rect = {0.0f, 0.0f, static_cast<float>(texture->width()),
                static_cast<float>(texture->height())};
}

Sprite::Sprite(std::shared_ptr<Texture> tex, glm::vec4 r, glm::vec2 p, float ppu)
    : texture(std::move(tex)), rect(r), pivot(p), pixelsPerUnit(ppu) {}

glm::vec4 Sprite::uvRect() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a 256 x 128 texture, rect {64, 0, 64, 32} gives {0.25, 0, 0.5, 0.25}.
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

}  // namespace engine
