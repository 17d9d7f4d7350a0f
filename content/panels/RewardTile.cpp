#include "content/panels/RewardTile.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace content {

namespace ui = engine::ui;

RewardTile BuildRewardTile(engine::Transform* parent, const char* name, const style::Box& box,
                           const engine::Sprite* picture, std::string_view amount) {
    ui::Image* tile = style::Panel(parent, name, box, style::Surface::Inset);
    engine::Transform* t = tile->transform();
    const float disc = std::min(box.size.x - 40.0f, box.size.y - 110.0f);
    ui::Image* back =
        style::Panel(t, "disc", {{0.5f, 1.0f}, {0, -22}, {disc, disc}}, style::Surface::Inset);
    back->color = style::kSurface;
    back->cornerRadius = disc * 0.5f;
    auto* icon =
        style::Area(back->transform(), "icon", {{0.5f, 0.5f}, {0, 0}, {disc * 0.84f, disc * 0.84f}})
            ->gameObject()
            ->AddComponent<ui::Image>();
    icon->SetSprite(picture);
    icon->raycastTarget = false;
    ui::Text* text = style::Body(t, panels::reward_tile::kAmount, amount,
                                 {{0.5f, 0.0f}, {0, 18}, {box.size.x - 10.0f, 70}});
    text->bold = true;
    text->color = style::kRose;
    return {tile->gameObject(), icon, text};
}

engine::Sprite* BoosterSprite(const char* id) {
    return engine::Resources::Load<engine::Sprite>(std::string("Sprites/Booster/") + id);
}

}  // namespace content
