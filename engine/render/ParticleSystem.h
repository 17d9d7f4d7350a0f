#pragma once
// ParticleSystem: bursts of camera-facing soft dots, simulated in frame time (scaled).
// Each particle starts at the object (world space) with a random direction in the xy
// plane (or in 3D when `planar` is false), a speed between the two start speeds, and
// lives `startLifetime` seconds; gravity pulls it, its colour runs from startColor to
// endColor and its size follows sizeOverLifetime.
//
//   auto* fx = go->AddComponent<ParticleSystem>();
//   fx->bursts = {{0.0f, 24}};  fx->startColor = highlight;  fx->duration = 0.5f;
//   fx->Play();                  // or playOnAwake

#include "engine/core/Random.h"
#include "engine/render/Curve.h"
#include "engine/render/RendererComponent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Shader;
class Texture;

class ParticleSystem : public RendererComponent {
  public:
    struct Burst {
        float time = 0.0f;  ///< seconds after Play
        int count = 10;
    };

    float duration = 1.0f;  ///< seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = true;
    std::vector<Burst> bursts{Burst{}};
    float rateOverTime = 0.0f;  ///< particles per second besides the bursts
    float startLifetime = 0.5f;
    float startSpeedMin = 2.0f;
    float startSpeedMax = 5.0f;
    float startSize = 0.25f;  ///< world units across
    Curve sizeOverLifetime = Curve::Linear(1.0f, 0.2f);
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.0f;  ///< velocity lost per second, as a fraction
    bool planar = true;
    /// Null: the soft round dot, added on top (sparkles glow).
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Shader> shader;

    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Emits `count` particles now.
    void Emit(int count);
    /// Playing while emitting or while particles are alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances the simulation (OnUpdate does this with the frame's delta time).
    void Simulate(float deltaTime);
    void SetSeed(uint32_t seed) { random_.Seed(seed); }

    void Submit(RenderQueue& queue, const Camera& camera) override;

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };
    void EmitDue(float from, float to);

    std::vector<Particle> particles_;
    Random random_{0x5eed};
    float playTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool emitting_ = false;
};

}  // namespace engine
