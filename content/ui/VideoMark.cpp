#include "content/ui/VideoMark.h"

#include "content/art/Painter.h"
#include "content/ui/Style.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace content::style {

namespace {

namespace ui = engine::ui;

/// A white "play" triangle on a clear square, tinted where it is used.
std::shared_ptr<const engine::Sprite> PlaySprite() {
    // Initialised once, on the first call, and kept until the program exits; later calls only copy
    // the pointer.
    static std::shared_ptr<const engine::Sprite> sprite = [] {
        constexpr int kSize = 64;
        std::vector<uint8_t> rgba(kSize * kSize * 4, 0);
        // Right-pointing triangle with soft edges: inside all three half-planes.
        const glm::vec2 a{18, 10}, b{18, 54}, c{54, 32};
        // Signed distance of r from the line through p and q, in pixels because the normal has
        // unit length. p and q must differ.
        auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
            glm::vec2 d = q - p;
            glm::vec2 n = glm::normalize(glm::vec2(d.y, -d.x));
            return glm::dot(r - p, n);
        };
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const glm::vec2 p{x + 0.5f, y + 0.5f};
                const float d = std::min({edge(a, b, p), edge(b, c, p), edge(c, a, p)});
                const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
                uint8_t* px = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
            }
        auto texture = engine::Texture::FromPixels(kSize, kSize, rgba.data());
        return std::shared_ptr<const engine::Sprite>(WholeSprite(texture, 1.0f));
    }();
    return sprite;
}

}  // namespace

engine::GameObject* AddVideoMark(ui::Button* button, float labelFontSize) {
    if (engine::GameObject* label = button->gameObject()->Find(kButtonLabel)) {
        if (auto* rect = dynamic_cast<ui::RectTransform*>(label->transform()))
            rect->SetAnchoredPosition({30.0f, 0.0f});
        label->GetComponent<ui::Text>()->fontSize = labelFontSize;
    }
    ui::RectTransform* mark =
        Area(button->transform(), kVideoMark, {{0.0f, 0.5f}, {34, 0}, {56, 56}});
    auto* disc = mark->gameObject()->AddComponent<ui::Image>();
    disc->color = Rgb(0xFFFFFF, 0.28f);
    disc->cornerRadius = 28.0f;
    disc->raycastTarget = false;
    ui::RectTransform* play = Area(mark, "play", {{0.5f, 0.5f}, {2, 0}, {34, 34}});
    auto* icon = play->gameObject()->AddComponent<ui::Image>();
    icon->SetSprite(PlaySprite());
    icon->raycastTarget = false;
    return mark->gameObject();
}

}  // namespace content::style
