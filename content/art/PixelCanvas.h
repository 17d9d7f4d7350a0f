#pragma once
// PixelCanvas: a float RGBA picture painted on the CPU with anti-aliased shapes, for the
// configuration's pictures (bracelet cards, booster icons). Every shape touches only its
// own bounding box, so a 512 px card of 18 gems paints in a few milliseconds.
//
//   PixelCanvas c(192, 192);               // transparent; pixels, y down
//   c.Disc({96, 96}, 40, Rgb(0xF0787F));
//   c.Stroke({40, 150}, {150, 40}, 6, white);
//   auto texture = c.ToTexture();

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}  // namespace engine

namespace content {

class PixelCanvas {
  public:
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Paints `color` over the box [lo, hi) where `coverage(p)` (pixel centre) is > 0;
    /// `color(p)` may vary per pixel. The workhorse the shapes below use.
    template <class Coverage, class Color>
    void Fill(glm::vec2 lo, glm::vec2 hi, Coverage&& coverage, Color&& color);

    void Disc(glm::vec2 centre, float radius, glm::vec4 color);
    /// A ring between radius - width/2 and radius + width/2.
    void Annulus(glm::vec2 centre, float radius, float width, glm::vec4 color);
    /// A round-capped line.
    void Stroke(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);
    /// A round-capped arc from `from` to `to` radians (counter-clockwise as seen, y up).
    void Arc(glm::vec2 centre, float radius, float from, float to, float width, glm::vec4 color);
    /// A four-pointed twinkle: `radius` to the tips, `waist` the width at the middle.
    void Sparkle(glm::vec2 centre, float radius, float waist, glm::vec4 color);
    /// A soft round shadow: `color` at the middle fading to nothing at `radius`.
    void Glow(glm::vec2 centre, float radius, glm::vec4 color);
    /// Draws a straight-alpha RGBA texture with its top left at `topLeft`, faded by `alpha`.
    void Draw(const engine::Texture& picture, glm::ivec2 topLeft, float alpha = 1.0f);

    std::shared_ptr<engine::Texture> ToTexture() const;

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void Blend(int x, int y, glm::vec4 color, float coverage);

    int width_;
    int height_;
    std::vector<glm::vec4> px_;
};

template <class Coverage, class Color>
void PixelCanvas::Fill(glm::vec2 lo, glm::vec2 hi, Coverage&& coverage, Color&& color) {
    int x0 = std::max(0, static_cast<int>(lo.x) - 1), y0 = std::max(0, static_cast<int>(lo.y) - 1);
    int x1 = std::min(width_, static_cast<int>(hi.x) + 2);
    int y1 = std::min(height_, static_cast<int>(hi.y) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            float a = coverage(p);
            if (a > 0.0f) Blend(x, y, color(p), a);
        }
}

}  // namespace content
