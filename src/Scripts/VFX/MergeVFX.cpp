#include "Scripts/VFX/MergeVFX.h"

#include "Tools/03_Extension/VeskExtention.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {
// Sparkle speed and size per unit of bead radius: the burst reaches about twice the
// bead's radius beyond its edge.
constexpr float kSpeedMin = 3.0f, kSpeedMax = 7.0f;
constexpr float kSparkleSize = 0.5f, kGlintSize = 0.3f;
}  // namespace

void MergeVFX::OnEnable() {
    if (!particleSystem)
        particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    CallLater(kLifetime, [self = engine::Ref<MergeVFX>(this)] {
        if (self) self->BackToPool();
    });
}

void MergeVFX::PlayVFX() {
    for (engine::ParticleSystem* p : {particleSystem.Get(), glints.Get()}) {
        if (!p) continue;
        p->Stop(true);
        p->Play();
    }
    flashAge_ = 0.0f;
    if (flash) flash->SetEnabled(true);
}

void MergeVFX::SetColor(const glm::vec4& color) {
    for (engine::ParticleSystem* p : {particleSystem.Get(), glints.Get()}) {
        if (!p) continue;
        p->startColor = color;
        p->endColor = glm::vec4(glm::vec3(color), 0.0f);
    }
}

void MergeVFX::SetSize(float radius) {
    radius_ = radius;
    if (particleSystem) {
        particleSystem->startSpeedMin = kSpeedMin * radius;
        particleSystem->startSpeedMax = kSpeedMax * radius;
        particleSystem->startSize = kSparkleSize * radius;
    }
    if (glints) {
        glints->startSpeedMin = kSpeedMin * 0.6f * radius;
        glints->startSpeedMax = kSpeedMax * 0.8f * radius;
        glints->startSize = kGlintSize * radius;
    }
}

void MergeVFX::OnUpdate() {
    if (!flash) return;
    if (flashAge_ > flashSeconds) {
        if (flash->enabled()) flash->SetEnabled(false);
        return;
    }
    flashAge_ += engine::Time::deltaTime();
    const float u = std::clamp(flashAge_ / flashSeconds, 0.0f, 1.0f);
    // Quickly out to a little past the bead, fading as it goes. The flash's picture is one
    // unit across; the effect's own scale is undone so the size is in world units.
    const float across = 2.0f * radius_ * (1.4f + 1.0f * (1.0f - (1.0f - u) * (1.0f - u)));
    const float parent = std::max(transform()->localScale().x, 1e-4f);
    flash->transform()->SetLocalScale(glm::vec3(across / parent));
    // Behind the new bead: a halo around it, not a veil over it.
    flash->transform()->SetPosition(transform()->position() +
                                    glm::vec3(0.0f, 0.0f, 2.0f * radius_ + 0.6f));
    flash->color = glm::vec4(glm::vec3(flashColor_), 0.85f * (1.0f - u * u));
}

void MergeVFX::BackToPool() {
    VeskStudio::Tools::VeskExtention::GameObjectPushPool(gameObject());
}
