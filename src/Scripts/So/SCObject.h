#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Mesh;
class Texture;
class Sprite;
}  // namespace engine

/// One bracelet.
class SCObject {
  public:
    std::string Name;
    int32_t RequireExp = 0;
    engine::Mesh* Mesh = nullptr;
    engine::Texture* MatTex = nullptr;
    engine::Sprite* SCSprite = nullptr;
};
