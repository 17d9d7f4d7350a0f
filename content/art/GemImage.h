#pragma once
// GemImage: a gem bead painted on the CPU with the same lighting as the Gem shader, as a
// texture with a transparent, anti-aliased edge. For pictures of beads in the UI (the
// next-bead preview, shop and workshop items): it needs no GL and no frame, so it works
// the same on the null device.
//
//   auto picture = std::make_shared<engine::Sprite>(content::GemImage::Paint(128, base,
//   highlight));

#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <memory>

namespace content {

class GemImage {
  public:
    /// A `size` x `size` picture of a bead filling it; `iridescence` as the shader's.
    /// `pattern`, when given, is the Gem shader's main texture over a unit sphere
    /// (Mesh::Sphere's uv) seen unrotated from the camera.
    static std::shared_ptr<engine::Texture> Paint(int size, glm::vec4 base, glm::vec4 highlight,
                                                  float iridescence = 0.0f,
                                                  const engine::Texture* pattern = nullptr);
};

}  // namespace content
