#pragma once
// Pictures painted on the CPU at boot: glows, gradients, panels, the cat (bead pictures
// come from content::GemImage, lit like the gem shader). They need no
// render device, so headless runs and tests get the same pictures as the window.

#include <glm/vec4.hpp>

#include <memory>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace content {

/// A round glow, white in the middle fading to clear; tint it with the renderer colour.
std::shared_ptr<engine::Texture> PaintGlow(int size = 64);
/// A solid white disc with a smooth edge; tint it with the renderer colour.
std::shared_ptr<engine::Texture> PaintDisc(int size = 64);
/// A vertical gradient, top to bottom.
std::shared_ptr<engine::Texture> PaintGradient(glm::vec4 top, glm::vec4 bottom, int width,
                                               int height);
/// A white rounded rectangle with soft edges, for tinted bars and boxes.
std::shared_ptr<engine::Texture> PaintRoundedRect(int width, int height, float radius);
/// The container's bottom: a soft slab with a lit top edge.
std::shared_ptr<engine::Texture> PaintFloor(int width, int height);
/// The cat sitting beside the container, without its pupils (they move).
std::shared_ptr<engine::Texture> PaintCat(int size = 256);

/// A sprite over a whole texture, pivot at its centre.
std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture,
                                            float pixelsPerUnit);

}  // namespace content
