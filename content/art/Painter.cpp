#include "content/art/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

// The shapes use it as 1 - Smooth(-0.75, 0.75, d): full inside, half on the outline, and nothing
// from 0.75 pixels outside.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// A float RGBA canvas, rows from the top, painted with anti-aliased shapes.
class Canvas {
  public:
    // Starts fully transparent, so whatever no shape touches stays clear in the texture.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), glm::vec4(0.0f)) {}

    /// Paints `color` over the canvas where `coverage(x, y)` (pixel centre, y down) is > 0.
    template <class F>
    void Paint(glm::vec4 color, F&& coverage) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float a = coverage(x + 0.5f, y + 0.5f) * color.a;
                if (a <= 0.0f) continue;
                glm::vec4& d = px_[static_cast<size_t>(y * w_ + x)];
                float outA = a + d.a * (1.0f - a);
                glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(d) * d.a * (1.0f - a)) /
                                std::max(outA, 1e-6f);
                d = glm::vec4(rgb, outA);
            }
    }
    void Ellipse(glm::vec4 color, glm::vec2 c, glm::vec2 r) {
        Paint(color, [&](float x, float y) {
            glm::vec2 p = (glm::vec2(x, y) - c) / r;
            float d = (glm::length(p) - 1.0f) * std::min(r.x, r.y);
            return 1.0f - Smooth(-0.75f, 0.75f, d);
        });
    }
    void Triangle(glm::vec4 color, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0)
            std::swap(b, c);  // one winding
        Paint(color, [&](float x, float y) {
            glm::vec2 p(x, y);
            auto outside = [&](glm::vec2 u, glm::vec2 v) {  // signed distance past edge u->v
                glm::vec2 e = glm::normalize(v - u);
                return glm::dot(p - u, glm::vec2(e.y, -e.x));
            };
            float d = std::max({outside(a, b), outside(b, c), outside(c, a)});
            return 1.0f - Smooth(-0.75f, 0.75f, d);
        });
    }
    std::shared_ptr<engine::Texture> ToTexture() const {
        std::vector<uint8_t> rgba(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i)
            for (int k = 0; k < 4; ++k)
                rgba[i * 4 + k] =
                    static_cast<uint8_t>(std::lround(std::clamp(px_[i][k], 0.0f, 1.0f) * 255.0f));
        return engine::Texture::FromPixels(w_, h_, rgba.data());
    }
    glm::vec4& At(int x, int y) { return px_[static_cast<size_t>(y * w_ + x)]; }

  private:
    int w_, h_;
    std::vector<glm::vec4> px_;
};

}  // namespace

// White throughout, with the shape in alpha alone. Opacity falls with the square of the distance
// left to the rim: 1 at the middle, 0.25 halfway out, 0 from the rim into the corners.
std::shared_ptr<engine::Texture> PaintGlow(int size) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 p{(x + 0.5f) / size * 2.0f - 1.0f, (y + 0.5f) / size * 2.0f - 1.0f};
            float d = glm::length(p);
            float a = std::pow(std::max(0.0f, 1.0f - d), 2.0f);
            canvas.At(x, y) = glm::vec4(1.0f, 1.0f, 1.0f, a);
        }
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture> PaintDisc(int size) {
    Canvas canvas(size, size);
    float r = size * 0.5f;
    // The one-pixel inset leaves room for the soft edge, which reaches 0.75 pixels past the radius
    // and would otherwise be cut off at the border.
    canvas.Ellipse(glm::vec4(1.0f), {r, r}, {r - 1.0f, r - 1.0f});
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture> PaintGradient(glm::vec4 top, glm::vec4 bottom, int width,
                                               int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        glm::vec4 c = glm::mix(top, bottom, t);
        for (int x = 0; x < width; ++x) canvas.At(x, y) = c;
    }
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture> PaintRoundedRect(int width, int height, float radius) {
    Canvas canvas(width, height);
    glm::vec2 halfSize{width * 0.5f, height * 0.5f};
    canvas.Paint(glm::vec4(1.0f), [&](float x, float y) {
        glm::vec2 q = glm::abs(glm::vec2(x, y) - halfSize) - (halfSize - glm::vec2(radius));
        float d =
            glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        return 1.0f - Smooth(-1.0f, 0.5f, d);
    });
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture> PaintFloor(int width, int height) {
    Canvas canvas(width, height);
    const glm::vec4 top{0.96f, 0.86f, 0.84f, 1.0f}, bottom{0.90f, 0.74f, 0.74f, 1.0f};
    for (int y = 0; y < height; ++y) {
        float t = static_cast<float>(y) / static_cast<float>(height - 1);
        glm::vec4 c = glm::mix(top, bottom, t);
        // Blends the top six rows from pure white into the gradient: row 0 is white, row 3 is
        // halfway, and row 6 is untouched.
        if (y < 6) c = glm::mix(glm::vec4(1.0f), c, static_cast<float>(y) / 6.0f);  // lit edge
        for (int x = 0; x < width; ++x) canvas.At(x, y) = c;
    }
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture> PaintCat(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size) / 256.0f;
    const glm::vec4 fur{0.96f, 0.72f, 0.46f, 1.0f}, shade{0.86f, 0.58f, 0.35f, 1.0f};
    const glm::vec4 cream{1.0f, 0.93f, 0.82f, 1.0f}, pink{0.98f, 0.62f, 0.66f, 1.0f};
    const glm::vec4 dark{0.33f, 0.22f, 0.2f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
    auto v = [s](float x, float y) { return glm::vec2(x * s, y * s); };
    c.Ellipse(shade, v(196, 212), v(46, 14));             // tail
    c.Ellipse(fur, v(128, 196), v(74, 58));               // body
    c.Ellipse(cream, v(128, 210), v(40, 40));             // chest
    c.Triangle(fur, v(64, 78), v(82, 22), v(112, 62));    // left ear
    c.Triangle(fur, v(192, 78), v(174, 22), v(144, 62));  // right ear
    c.Triangle(pink, v(76, 68), v(85, 38), v(102, 62));
    c.Triangle(pink, v(180, 68), v(171, 38), v(154, 62));
    c.Ellipse(fur, v(128, 104), v(70, 58));    // head
    c.Ellipse(cream, v(128, 128), v(36, 24));  // muzzle
    c.Ellipse(white, v(102, 98), v(17, 17));   // eye whites; pupils move
    c.Ellipse(white, v(154, 98), v(17, 17));
    c.Triangle(pink, v(121, 118), v(135, 118), v(128, 126));  // nose
    c.Ellipse(dark, v(128, 131), v(2.5f, 5));
    c.Ellipse(shade, v(98, 244), v(20, 9));  // paws
    c.Ellipse(shade, v(158, 244), v(20, 9));
    return c.ToTexture();
}

std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture,
                                            float pixelsPerUnit) {
    return std::make_shared<engine::Sprite>(std::move(texture), pixelsPerUnit);
}

}  // namespace content
