#pragma once
// SynthRandom: a small seeded generator for noise and melodies. Its own arithmetic, so the
// synthesised sound is the same on every platform and standard library.

#include <cstdint>

namespace content::audio {

class SynthRandom {
  public:
    explicit SynthRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}

    /// In [0, 1).
    float Next01() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    /// In [-1, 1).
    float Bipolar() { return 2.0f * Next01() - 1.0f; }
    /// In [0, n).
    int Below(int n) { return static_cast<int>(Next01() * static_cast<float>(n)); }

  private:
    uint32_t state_;
};

}  // namespace content::audio
