/*
 * Provides the building blocks of the synthesised sounds: sizing a buffer, adding tones and
 * filtered noise to it, fading, normalising and mixing one buffer into another round a loop. The
 * Add functions sum into what is already there, so a sound is layered by calling them in turn on a
 * silent buffer. Fading and normalising change the whole result in place and belong after the
 * layers.
 */
#include "content/audio/Synth.h"

#include "content/audio/SynthRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::audio {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float RaisedCosine(float x) {
    // Rises from 0 through 0.5 at the midpoint to 1, level at both ends, so an attack or fade has
    // no corner that could click.
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

float Envelope(float t, float attack, float decay) {
    // Both branches give 1 at t = attack, so the curve has no jump there.
    if (t < attack) return RaisedCosine(t / attack);
    return std::exp(-(t - attack) / decay);
}

// Where a sound that decays with `decay` is 80 dB down.
float Audible(float attack, float decay) {
    // exp(-9.2) is about 0.0001, which is -80 dB.
    return attack + decay * 9.2f;
}

}  // namespace

size_t SampleCount(float seconds, int rate) {
    // Rounds, because a float product just below a whole number would otherwise lose a sample.
    return static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
}

Samples Silence(float seconds, int rate) {
    return Samples(SampleCount(seconds, rate), 0.0f);
}

// Runs at every boot, so the inner loops avoid a transcendental call per sample: the
// envelope and glide decay by a constant factor, a steady pitch turns a phasor.
void AddPartial(Samples& out, int rate, float start, const Partial& p) {
    const double dt = 1.0 / rate;
    const auto first = static_cast<size_t>(std::lround(start * static_cast<float>(rate)));
    // Also keeps the unsigned subtraction below from wrapping round.
    if (first >= out.size()) return;
    const auto count = static_cast<size_t>(Audible(p.attack, p.decay) * static_cast<float>(rate));
    const size_t n = std::min(out.size() - first, count);
    const auto attackSamples = static_cast<size_t>(p.attack * static_cast<float>(rate));
    const double envFall = std::exp(-dt / p.decay), glideFall = std::exp(-dt / p.glideTime);
    const double w = 2.0 * std::numbers::pi * p.frequency * dt;
    const bool steady = p.glide == 1.0f;
    const double cw = std::cos(w), sw = std::sin(w);
    // `glide` holds the remaining distance to the target ratio. The factor p.glide + glide starts
    // at 1 and approaches p.glide, so a tone begins at its nominal frequency.
    double c = 1.0, sn = 0.0, phase = 0.0, glide = 1.0 - p.glide, env = 1.0;
    float* y = out.data() + first;
    for (size_t i = 0; i < n; ++i) {
        const double e =
            i < attackSamples ? RaisedCosine(static_cast<float>(i) / attackSamples) : env;
        // The decay waits for the attack to finish, so it sets off from full level.
        if (i >= attackSamples) env *= envFall;
        double v;
        if (steady) {
            v = sn;
            const double c2 = c * cw - sn * sw;
            sn = sn * cw + c * sw;
            c = c2;
        } else {
            v = std::sin(phase);
            phase += w * (p.glide + glide);
            glide *= glideFall;
            // Keeps the phase small for precision; one subtraction is enough while a step stays
            // under a full turn.
            if (phase > 2.0 * std::numbers::pi) phase -= 2.0 * std::numbers::pi;
        }
        y[i] += static_cast<float>(p.amplitude * e * v);
    }
}

void AddNoise(Samples& out, int rate, float start, float amplitude, float decay, float cutoff,
              uint32_t seed) {
    SynthRandom random(seed);
    const float dt = 1.0f / static_cast<float>(rate);
    // Coefficient of a one-pole low-pass: the lower the cutoff, the less `low` follows each new
    // random value. 900 Hz at 44100 gives about 0.12.
    const float alpha = 1.0f - std::exp(-kTwoPi * cutoff * dt);
    const auto first = static_cast<size_t>(std::lround(start * static_cast<float>(rate)));
    const float attack = 0.001f;
    const auto count = static_cast<size_t>(Audible(attack, decay) * static_cast<float>(rate));
    // If the start lies past the end of the buffer, the loop simply does not run.
    const size_t end = std::min(out.size(), first + count);
    float low = 0.0f;
    for (size_t i = first; i < end; ++i) {
        low += alpha * (random.Bipolar() - low);
        out[i] += amplitude * Envelope(static_cast<float>(i - first) * dt, attack, decay) * low;
    }
}

void FadeOut(Samples& out, int rate, float seconds) {
    // A fade longer than the buffer shrinks to cover all of it.
    const auto n = std::min(out.size(), static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t k = 0; k < n; ++k) {
        // k = 0 is the very last sample, which ends at exactly 0.
        out[out.size() - 1 - k] *= RaisedCosine(static_cast<float>(k) / static_cast<float>(n));
    }
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Normalise(Samples& out, float peak) {
    const float current = Peak(out);
    // A silent buffer stays silent instead of dividing by zero.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : out) s *= scale;
}

// Mixes `note` into a circular buffer from `at`, which may be negative or past the end: in a loop
// of 1000, -100 becomes 900.
void AddWrapped(Samples& out, const Samples& note, int64_t at, float gain) {
    const auto n = static_cast<int64_t>(out.size());
    if (n == 0) return;
    // At most a few passes round the loop, each over one contiguous run.
    int64_t j = ((at % n) + n) % n;
    const float* x = note.data();
    int64_t left = static_cast<int64_t>(note.size());
    while (left > 0) {
        // Runs to the end of the note or of the loop, whichever is nearer. A note of 300 placed at
        // 900 of 1000 adds 100 samples there and 200 from index 0.
        const int64_t run = std::min(left, n - j);
        float* y = out.data() + j;
        for (int64_t k = 0; k < run; ++k) y[k] += gain * x[k];
        x += run;
        left -= run;
        j = 0;
    }
}

}  // namespace content::audio
