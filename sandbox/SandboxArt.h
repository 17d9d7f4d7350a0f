#pragma once
// The sandbox's pictures, painted at first use: round tokens with a rim and a shine.

#include "engine/render/Sprite.h"

#include <glm/vec4.hpp>

#include <memory>

namespace sandbox {

/// A disc of `color` with a darker rim, one world unit across.
std::shared_ptr<engine::Sprite> Disc(glm::vec4 color);

}  // namespace sandbox
