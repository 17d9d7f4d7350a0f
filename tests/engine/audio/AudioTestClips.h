#pragma once
// Small clips for the audio tests.

#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace audiotest {

/// A mono sine of `cycles` whole periods over `frames` frames, so it loops seamlessly.
inline std::shared_ptr<engine::AudioClip> Sine(int frames, int cycles, float amplitude,
                                               int rate = 48000) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] =
            amplitude * std::sin(2.0f * std::numbers::pi_v<float> * cycles * i / frames);
    return engine::AudioClip::Create("sine", std::move(s), 1, rate);
}

/// A clip of `seconds` length holding a constant level.
inline std::shared_ptr<engine::AudioClip> Level(float seconds, float value = 0.25f,
                                                int rate = 1000) {
    std::vector<float> s(static_cast<size_t>(seconds * rate), value);
    return engine::AudioClip::Create("level", std::move(s), 1, rate);
}

}  // namespace audiotest
