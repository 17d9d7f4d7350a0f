#pragma once
// Sprite: a region of a texture with a pivot and a size in world units
// (pixels / pixelsPerUnit). The region is in texture pixels from the top-left corner.

#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

class Sprite {
  public:
    Sprite() = default;
    /// The whole texture, pivot in the centre.
    explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
    Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit);

    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};         ///< x, y, width, height in pixels; y from the top
    glm::vec2 pivot{0.5f, 0.5f};  ///< 0..1 of the rect, (0, 0) bottom left
    float pixelsPerUnit = 100.0f;

    /// u0, v0 (top left), u1, v1 (bottom right).
    glm::vec4 uvRect() const;
    /// Size in world units.
    glm::vec2 worldSize() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
};

}  // namespace engine
