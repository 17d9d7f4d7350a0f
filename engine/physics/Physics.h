#pragma once
// Physics: the calls game code makes on the current engine's world.
//
//   if (auto hit = Physics::Raycast(camera->ScreenPointToRay(p), Physics::kInfinity, ballMask))
//       Pick(hit->collider);

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    /// The nearest enabled collider on `layerMask`'s layers within `maxDistance`.
    [[nodiscard]] static std::optional<RaycastHit> Raycast(const Ray& ray,
                                                           float maxDistance = kInfinity,
                                                           uint32_t layerMask = kAllLayers);
    /// Every enabled collider on `layerMask`'s layers that overlaps the axis-aligned box.
    [[nodiscard]] static std::vector<Collider*> OverlapBox(const glm::vec3& center,
                                                           const glm::vec3& halfExtents,
                                                           uint32_t layerMask = kAllLayers);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    /// Stops (or restores) collisions between two layers.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
