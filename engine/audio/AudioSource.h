#pragma once
// AudioSource: plays one clip at a time on its object. The settings are plain fields,
// read by the audio device every frame, so a change is heard within a frame.
//
//   auto* s = go->AddComponent<AudioSource>();
//   s->playOnAwake = false;
//   s->SetClip(clip);     // an AudioClip*, e.g. from a config asset
//   s->Play();            // from the start; restarts a playing clip
//
// time() is the playback position in seconds: above 0 while a clip plays, 0 once it has
// stopped or ended. Playback follows real time (time scale does not apply).

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioSource final : public Behaviour {
  public:
    float volume = 1.0f;  ///< 0..1, multiplies the clip
    bool mute = false;
    bool loop = false;
    /// Plays the clip each time the source is enabled on an active object.
    bool playOnAwake = true;
    /// 0 = 2D (both ears, no distance), 1 = fully positioned relative to the listener.
    float spatialBlend = 0.0f;
    /// Playback rate; 1 is the clip's own pitch. Negative counts as 0.
    float pitch = 1.0f;
    /// Fully positioned sounds are at full volume up to minDistance, fall off as
    /// minDistance / distance beyond it and are silent past maxDistance (world units).
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    AudioClip* clip() const { return clip_.get(); }
    /// A different clip stops what is playing. Null clears it.
    void SetClip(AudioClip* clip);

    /// From the start of the clip. Without a clip, or on a disabled source, a log line.
    void Play();
    /// Keeps the position for UnPause.
    void Pause();
    /// Resumes a paused source; does nothing otherwise.
    void UnPause();
    /// Ends playback; the position returns to 0.
    void Stop();

    bool isPlaying() const { return playing_; }
    float time() const { return static_cast<float>(time_); }
    /// Seeks, clamped to the clip; while playing, playback continues from there.
    void SetTime(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioDevice;
    friend class NullAudioDevice;
    friend class SdlAudioDevice;

    void Start();
    /// Null-device style progress by `seconds` of real time; ends or wraps at the clip end.
    void AdvanceBy(double seconds);

    std::shared_ptr<AudioClip> clip_;
    double time_ = 0.0;
    /// Changes whenever playback (re)starts at a new position, so the mixer knows to seek.
    uint32_t playToken_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
