#pragma once
// AudioClip: immutable float PCM. Whoever creates a clip owns it (content keeps the game's
// for the whole run) and hands out plain AudioClip* like every other asset; a source that
// plays it takes a share, so a clip is never freed under the mixer thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
  public:
    /// `samples` are interleaved frames; `channels` is 1 or 2; `sampleRate` in Hz.
    /// Null (with a log line) when the layout is inconsistent.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// Sample frames per channel.
    int64_t sampleCount() const { return sampleCount_; }
    /// Seconds: sampleCount / sampleRate.
    float length() const {
        return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_);
    }
    /// Interleaved samples, sampleCount() * channels() of them.
    const std::vector<float>& data() const { return data_; }

  private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int sampleRate_;
    int64_t sampleCount_;
};

}  // namespace engine
