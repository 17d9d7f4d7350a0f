#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

/// One booster offer of the shop.
class BoosterConfigObject {
  public:
    std::string id;
    std::string boosterName;
    std::string desc;
    int32_t price = 0;
    engine::Sprite* accSprite = nullptr;
};
