#pragma once
// The ball coin's picture: a gold coin with a raised rim and a gem set in its face, for
// the rewards that pay coins (the shop's daily rewards, the new-user gift, the bar reward).

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

constexpr int kCoinIconSize = 160;

/// The coin, made once.
const std::shared_ptr<engine::Sprite>& CoinSprite();

}  // namespace content
