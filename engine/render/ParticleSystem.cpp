/*
 * Simulates particles in world space and writes them as camera-facing quads into the render queue.
 * Play resets the clock and fires the bursts due at once; each Simulate step then ages and moves
 * the live particles, removes the expired ones and emits new ones. Submit only reads that state,
 * so it can run for several cameras between steps.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// A round dot fading smoothly to its edge, white so the colour tints it.
std::shared_ptr<Texture> SoftDot() {
    // Built on the first call and then shared by every system without a texture of its own.
    static std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 64;
        auto texture = std::make_shared<Texture>(kSize, kSize);
        std::vector<uint8_t>& px = texture->EditPixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Samples at pixel centres, mapped to -1..1: x = 0 gives about -0.984, and the dot
                // comes out symmetric.
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float core = std::clamp(1.0f - r, 0.0f, 1.0f);
                // A smoothstep, flat at the centre and at the rim, so no edge shows; halfway out
                // the alpha is 0.5.
                float a = core * core * (3 - 2 * core);
                uint8_t* p = &px[(y * kSize + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
            }
        return texture;
    }();
    return dot;
}
}  // namespace

void ParticleSystem::OnStart() {
    if (playOnAwake && !emitting_) Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    emitting_ = true;
    playTime_ = 0.0f;
    rateCarry_ = 0.0f;
    EmitDue(-1.0f, 0.0f);  // bursts at time 0 come out at once
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Read once per call: particles keep the world position they were born at and do not follow
    // the object later.
    glm::vec3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        glm::vec3 direction;
        if (planar) {
            float angle = random_.Range(0.0f, 6.2831853f);
            direction = {std::cos(angle), std::sin(angle), 0.0f};
        } else {
            // Drawing z and the angle separately spreads directions evenly over the sphere, where
            // two angles would crowd the poles.
            float z = random_.Range(-1.0f, 1.0f), angle = random_.Range(0.0f, 6.2831853f);
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(angle), r * std::sin(angle), z};
        }
        float speed = random_.Range(startSpeedMin, startSpeedMax);
        // The floor on the lifetime keeps the division by it in Submit away from zero.
        particles_.push_back({origin, direction * speed, 0.0f, std::max(startLifetime, 1e-3f)});
    }
}

// The range excludes `from` and includes `to`, so consecutive steps fire a burst on their shared
// boundary once. A `from` of -1 lets bursts at time 0 through.
void ParticleSystem::EmitDue(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Clamped at zero, so a long step with strong drag stops a particle instead of reversing
        // it.
        p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
    }
    // Runs before emission, so new particles start at age 0 and survivors keep age / lifetime
    // below 1.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_) return;
    float from = playTime_;
    playTime_ += dt;
    EmitDue(from, std::min(playTime_, duration));
    // The fraction carries over: at 30 per second and steps of 0.02 s the carry reaches 0.6, 1.2,
    // then 0.8, emitting 0, 1 and 0.
    rateCarry_ += rateOverTime * dt;
    int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    if (due > 0) Emit(due);
    if (playTime_ >= duration) {
        if (loop) {
            // Keeps the overshoot: with a duration of 1, a time of 1.03 becomes 0.03, and the
            // bursts up to 0.03 fire for the new cycle.
            playTime_ -= duration;
            EmitDue(-1.0f, playTime_);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Submit(RenderQueue& queue, const Camera& camera) {
    if (particles_.empty()) return;
    const auto count = static_cast<uint32_t>(particles_.size());
    const Texture* dot = texture ? texture.get() : SoftDot().get();
    const Shader& s = shader ? *shader : *BuiltinShaders::UnlitAdditive();
    // The whole system sorts as one item at the object's depth; its particles draw in emission
    // order.
    RenderQueue::Geometry g = queue.AddBlended(sortingOrder, queue.DepthOf(transform()->position()),
                                               dot, s, count * 4, count * 6);
    glm::vec3 right = camera.transform()->right(), up = camera.transform()->up();
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // v runs downwards, so the lower corners take v = 1.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (uint32_t i = 0; i < count; ++i) {
        const Particle& p = particles_[i];
        float life = p.age / p.lifetime;
        float half = startSize * 0.5f * sizeOverLifetime.Evaluate(life);
        glm::vec4 color = glm::mix(startColor, endColor, life);
        for (int c = 0; c < 4; ++c) {
            MeshVertex& v = g.vertices[i * 4 + c];
            v.position = p.position + (right * corners[c].x + up * corners[c].y) * half;
            v.uv = uvs[c];
            v.color = color;
        }
        uint32_t* out = g.indices + i * 6;
        // Indices count from this item's own first vertex; the queue shifts them when it merges
        // items.
        const uint32_t base = i * 4;
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base;
        out[4] = base + 2;
        out[5] = base + 3;
    }
}

}  // namespace engine
