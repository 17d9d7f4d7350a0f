#pragma once
// AudioClip: immutable float PCM. Whoever creates a clip owns it (content keeps the game's
// for the whole run) and hands out plain AudioClip* like every other asset; a source that
// plays it takes a share, so a clip is never freed under the mixer thread.
//
// A clip can also be made before its samples (music synthesised on a worker at boot): its
// length is known at once, data() waits for the samples, and a device that must not wait
// asks ready() and keeps the voice silent until they are there.

#include "engine/core/WorkerPool.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
  public:
    /// `samples` are interleaved frames; `channels` is 1 or 2; `sampleRate` in Hz.
    /// Null (with a log line) when the layout is inconsistent.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int sampleRate);
    /// A clip of `sampleFrames` frames whose samples `samples` is still making. Samples
    /// that arrive with another length are reported and heard as silence.
    static std::shared_ptr<AudioClip> CreateLater(std::string name, int64_t sampleFrames,
                                                  int channels, int sampleRate,
                                                  Task<std::vector<float>> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// Sample frames per channel.
    int64_t sampleCount() const { return sampleCount_; }
    /// Seconds: sampleCount / sampleRate.
    float length() const {
        return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_);
    }
    /// Interleaved samples, sampleCount() * channels() of them; waits for samples still
    /// being made.
    const std::vector<float>& data() const;
    /// False while the samples are still being made; never waits.
    bool ready() const { return !pending_.valid() || pending_.ready(); }

  private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    void TakePendingSamples() const;

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int sampleRate_;
    int64_t sampleCount_;
    Task<std::vector<float>> pending_;
    mutable std::once_flag taken_;
    mutable std::vector<float> silent_;  ///< what plays when the samples did not fit
    mutable const std::vector<float>* samples_ = &data_;  ///< data_, or the task's result
};

}  // namespace engine
