#pragma once
// SpriteRenderer: a sprite on a quad in the object's xy plane, sized by the sprite's
// pixels per unit, tinted by `color`. Sprites of one texture draw in one call.

#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ColorTarget.h"

#include <glm/vec4.hpp>

#include <memory>

namespace engine {

class Shader;

class SpriteRenderer : public RendererComponent, public ColorTarget {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    /// Null draws with the unlit alpha-blended shader.
    std::shared_ptr<Shader> shader;

    void Submit(RenderQueue& queue, const Camera& camera) override;

    Object* tweenOwner() override { return this; }
    glm::vec4 tweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& rgba) override { color = rgba; }
};

}  // namespace engine
