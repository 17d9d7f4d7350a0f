#include "Scripts/VFX/MergeVFX.h"

#include "Tools/03_Extension/VeskExtention.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void MergeVFX::OnEnable() {
    if (!particleSystem) particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    CallLater(kLifetime, [self = engine::Ref<MergeVFX>(this)] {
        if (self) self->BackToPool();
    });
}

void MergeVFX::PlayVFX() {
    if (!particleSystem) return;
    particleSystem->Stop(true);
    particleSystem->Play();
}

void MergeVFX::SetColor(const glm::vec4& color) {
    if (!particleSystem) return;
    particleSystem->startColor = color;
    particleSystem->endColor = glm::vec4(glm::vec3(color), 0.0f);
}

void MergeVFX::BackToPool() { VeskStudio::Tools::VeskExtention::GameObjectPushPool(gameObject()); }
