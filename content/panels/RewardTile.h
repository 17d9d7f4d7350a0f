#pragma once
// A reward on a card: its picture on a white disc over a blush tile, with the amount
// underneath. The gift and the bar reward lay their rewards out with these.

#include "content/ui/Style.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Sprite;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content {

struct RewardTile {
    engine::GameObject* root = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* amount = nullptr;
};

RewardTile BuildRewardTile(engine::Transform* parent, const char* name, const style::Box& box,
                           const engine::Sprite* picture, std::string_view amount);

/// A booster's icon as the configuration names it ("Sprites/Booster/booster001"...).
engine::Sprite* BoosterSprite(const char* id);

/// A tile's children's names.
namespace panels::reward_tile {
inline constexpr const char* kAmount = "amount";
}  // namespace panels::reward_tile

}  // namespace content
