#pragma once
// Building blocks for the game's synthesised sound: decaying partials, filtered noise,
// edge fades and level normalisation, all on plain mono sample buffers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::audio {

using Samples = std::vector<float>;

/// One sine partial with a soft attack and an exponential decay. `glide` is the ratio the
/// pitch moves to (1: steady), approached with time constant `glideTime`.
struct Partial {
    float frequency;
    float amplitude;
    float decay;            ///< seconds to fall to 1/e
    float attack = 0.002f;  ///< raised-cosine rise, seconds
    float glide = 1.0f;
    float glideTime = 0.03f;  ///< seconds
};

/// How many samples `seconds` make at `rate`, as Silence counts them.
size_t SampleCount(float seconds, int rate);
Samples Silence(float seconds, int rate);
/// Adds `p` starting at `start` seconds; it stops once it is 80 dB down or at the end.
void AddPartial(Samples& out, int rate, float start, const Partial& p);
/// Adds white noise through a one-pole low-pass at `cutoff` Hz, decaying like a partial.
void AddNoise(Samples& out, int rate, float start, float amplitude, float decay, float cutoff,
              uint32_t seed);
/// A raised-cosine fade to exact silence over the last `seconds`.
void FadeOut(Samples& out, int rate, float seconds);
/// Scales so the loudest sample is `peak`.
void Normalise(Samples& out, float peak);
float Peak(const Samples& samples);
/// Adds `note` into `out` at sample `at` scaled by `gain`, wrapping past the end, so what
/// rings over the end of a loop is heard at its start.
void AddWrapped(Samples& out, const Samples& note, int64_t at, float gain);

}  // namespace content::audio
