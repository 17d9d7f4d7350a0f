/*
 * Holds the playback state of one source: position, playing and paused flags, and a token. Play
 * and UnPause both end in Start, which bumps the token and registers with the device; AdvanceBy
 * moves the position on until it wraps or stops.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.get()) return;
    // The old position means nothing in another clip, so it is reset along with the flags.
    Stop();
    clip_ = clip ? clip->shared_from_this() : nullptr;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on '{}': Play without a clip", gameObject()->name);
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play while disabled or inactive",
                     gameObject()->name);
        return;
    }
    time_ = 0.0;
    Start();
}

void AudioSource::Pause() {
    if (!playing_) return;
    // The device drops sources that are not playing at its next Advance, so UnPause has to
    // register again through Start.
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_ || !clip_ || !isActiveAndEnabled()) return;
    Start();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::SetTime(float seconds) {
    double length = clip_ ? clip_->length() : 0.0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    ++playToken_;
}

void AudioSource::Start() {
    playing_ = true;
    paused_ = false;
    ++playToken_;
    if (AudioDevice* device = AudioDevice::Current()) device->Register(this);
}

void AudioSource::AdvanceBy(double seconds) {
    if (!playing_ || !clip_) return;
    time_ += seconds * std::max(0.0f, pitch);
    const double length = clip_->length();
    if (time_ < length) return;
    // Keeps the overshoot: a 2 s clip at 1.9 s advanced by 0.3 s goes on from 0.2 s.
    if (loop)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
