#pragma once
// Animator: plays named states, each a clip at a speed, on its object and children.
// Play(state) starts a state from a normalized time; CrossFade blends into it. Events of
// the playing clip are delivered, once each time its time passes them, to the handlers
// registered by name and to every AnimationEventReceiver behaviour on the object.
// Advanced in frame phase 5 on scaled time, or unscaled with unscaledTime (so it runs
// while the game is paused). Disabled, it holds its pose and time.
//
//   animator->AddState("Show", showClip);
//   animator->SetEventHandler("EndShowAnimationEvent", [this](const AnimationEvent&) { ... });
//   animator->Play("Show");

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator : public Behaviour {
  public:
    bool unscaledTime = false;
    float speed = 1.0f;

    /// Adds (or replaces) a state. The first state added is played when the animator
    /// first becomes enabled, unless Play was called before.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                  float stateSpeed = 1.0f);
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }

    /// Starts `state` at `normalizedTime` (0 = its start). Unknown names are logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    /// Blends from the current pose into `state` over `seconds`.
    void CrossFade(const std::string& state, float seconds);

    using EventHandler = std::function<void(const AnimationEvent&)>;
    void SetEventHandler(const std::string& functionName, EventHandler handler);

    const std::string& currentStateName() const { return current_.name; }
    bool IsPlaying(const std::string& state) const { return current_.name == state; }
    /// Time in the current state divided by its clip's length; loops count past 1.
    float normalizedTime() const;
    /// Seconds into the current state.
    float stateTime() const { return current_.time; }
    /// Whether a non-looping state has reached its end.
    bool finished() const;

    /// One step of `dt` seconds (the animation phase calls it with the right clock).
    void Advance(float deltaTime, float unscaledDeltaTime);
    /// Applies the current pose now, without advancing.
    void Sample();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Playing {
        std::string name;
        const State* state = nullptr;
        float time = 0.0f;
    };

    float ClipTime(const Playing& p) const;
    void Step(float dt);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void Deliver(const AnimationEvent& event);
    void ApplyPose();

    std::map<std::string, State> states_;
    std::string defaultState_;
    Playing current_;
    Playing previous_;  ///< the state being faded out
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
    bool pendingStartEvents_ = false;
    uint64_t playSerial_ = 0;  ///< bumped by Play, so an event that restarts stops the old run
    std::map<std::string, EventHandler> handlers_;
};

}  // namespace engine
