#pragma once
// MergeVFX: the burst at a merge, sized by the merged bead: sparkles in the kind's
// colour, brighter glints added on top and a soft flash at the merge point. It returns
// itself to the pool 3 s after it is taken.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec4.hpp>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class MergeVFX final : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// Optional: additive glints over the sparkles, and the flash.
    engine::Ref<engine::ParticleSystem> glints;
    engine::Ref<engine::SpriteRenderer> flash;
    float flashSeconds = 0.22f;

    /// Plays the burst from its start.
    void PlayVFX();
    /// Tints the sparkles (the merged kind's highlight).
    void SetColor(const glm::vec4& color);
    /// The flash in the kind's own colour, which stands out on a pale backdrop.
    void SetFlashColor(const glm::vec4& color) { flashColor_ = color; }
    /// Sizes the burst for a bead of `radius` world units.
    void SetSize(float radius);

    static constexpr float kLifetime = 3.0f;

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    void BackToPool();

    float flashAge_ = 1e9f;
    float radius_ = 0.5f;
    glm::vec4 flashColor_{1.0f};
};
