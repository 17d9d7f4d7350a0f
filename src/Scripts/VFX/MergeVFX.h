#pragma once
// MergeVFX: the sparkle burst at a merge; it returns itself to the pool 3 s after it is
// taken.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec4.hpp>

namespace engine {
class ParticleSystem;
}

class MergeVFX : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    /// Plays the burst from its start.
    void PlayVFX();
    /// Tints the sparkles (the merged kind's highlight).
    void SetColor(const glm::vec4& color);

    static constexpr float kLifetime = 3.0f;

protected:
    void OnEnable() override;

private:
    void BackToPool();
};
