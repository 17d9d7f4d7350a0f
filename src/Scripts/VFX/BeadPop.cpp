#include "Scripts/VFX/BeadPop.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

glm::vec3 BeadPop::ScaleAt(float t, float duration) {
    if (duration <= 0.0f || t >= duration) return glm::vec3(1.0f);
    const float u = std::clamp(t / duration, 0.0f, 1.0f);
    // A damped spring from 0.55 towards 1: over by about 18 % at a third of the way.
    const float grow = 1.0f - 0.45f * std::exp(-5.0f * u) * std::cos(7.5f * u);
    // Wider than tall while it grows, the other way round as it springs back.
    const float squash = 0.14f * std::sin(2.0f * 3.14159265f * u) * (1.0f - u);
    return {grow * (1.0f + squash), grow * (1.0f - squash), grow};
}

void BeadPop::Play() {
    if (!enabled()) return;
    age_ = 0.0f;
    playing_ = true;
    if (look) look->SetLocalScale(ScaleAt(0.0f, duration));
}

void BeadPop::OnUpdate() {
    if (!playing_ || !look) return;
    age_ += engine::Time::deltaTime();
    look->SetLocalScale(ScaleAt(age_, duration));
    if (age_ >= duration) playing_ = false;
}

void BeadPop::OnDisable() {
    playing_ = false;
    if (look) look->SetLocalScale(glm::vec3(1.0f));
}
