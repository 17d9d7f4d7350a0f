#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int sampleRate) {
    // The remainder test rejects partial frames: 5 samples in 2 channels would leave half a frame.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.empty() ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip '{}': {} samples, {} channels at {} Hz is not a clip", name,
                   samples.size(), channels, sampleRate);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

std::shared_ptr<AudioClip> AudioClip::CreateLater(std::string name, int64_t sampleFrames,
                                                  int channels, int sampleRate,
                                                  Task<std::vector<float>> samples) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || sampleFrames <= 0 || !samples.valid()) {
        Log::Error("AudioClip '{}': {} frames, {} channels at {} Hz is not a clip", name,
                   sampleFrames, channels, sampleRate);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), {}, channels, sampleRate));
    clip->sampleCount_ = sampleFrames;
    clip->pending_ = std::move(samples);
    return clip;
}

const std::vector<float>& AudioClip::data() const {
    // Concurrent first callers wait here until one of them has set samples_.
    if (pending_.valid()) std::call_once(taken_, [this] { TakePendingSamples(); });
    return *samples_;
}

void AudioClip::TakePendingSamples() const {
    const std::vector<float>& made = pending_.Get();
    if (made.size() == static_cast<size_t>(sampleCount_ * channels_)) {
        samples_ = &made;  // kept alive by pending_
        return;
    }
    Log::Error("AudioClip '{}': {} samples arrived for {} frames of {} channels; it plays silent",
               name_, made.size(), sampleCount_, channels_);
    silent_.assign(static_cast<size_t>(sampleCount_ * channels_), 0.0f);
    samples_ = &silent_;
}

// Members initialise in declaration order, so samples is already moved from when the count is
// taken from data_; 6 samples in 2 channels give 3 frames.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      sampleCount_(static_cast<int64_t>(data_.size()) / channels) {}

}  // namespace engine
