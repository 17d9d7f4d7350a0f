#pragma once

#include <string>

namespace engine {
class Sprite;
struct Prefab;
}  // namespace engine

/// A bead the workshop and the shop offer.
class DiyBallObject {
  public:
    std::string ballName;
    engine::Sprite* ballSprite = nullptr;
    const engine::Prefab* prefab3D = nullptr;
};
