#pragma once
// AudioDevice: the engine's audio slot. Keeps the sources that play and the listener, and
// once per frame (after rendering) hands them to the backend: the null device advances
// playback by frame time, the SDL device feeds its mixer thread.

#include "engine/core/Object.h"
#include "engine/core/Systems.h"

#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

class AudioDevice : public AudioSystem {
  public:
    /// The current engine's device, or null without an engine (or with a foreign slot).
    static AudioDevice* Current();

    /// Called by AudioSource when it starts; a source is kept until it stops or dies.
    void Register(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    /// The first live, enabled listener, or null.
    AudioListener* listener() const;

    void Advance(float unscaledDeltaTime) final;
    void OnInstalled(FrameServices& services) override { services.Put<AudioDevice>(this); }
    /// Sources playing now (after the last Advance).
    size_t playingCount() const { return playing_.size(); }

  protected:
    /// `playing` holds live, playing sources only.
    virtual void Update(const std::vector<AudioSource*>& playing, float unscaledDeltaTime) = 0;

  private:
    std::vector<Ref<AudioSource>> playing_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<AudioSource*> scratch_;
};

}  // namespace engine
