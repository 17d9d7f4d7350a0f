/*
 * Builds each cue in the same way: start from silence, add a few decaying partials and in most
 * cases a short noise burst, then pass the result through Finish. Noise seeds are fixed per cue,
 * so a cue sounds the same on every run.
 */
#include "content/audio/SoundEffects.h"

#include <cmath>

namespace content::audio {

namespace {

constexpr int R = kEffectRate;

// Every cue ends in a short fade so its last sample is exactly 0.
Samples Finish(Samples s, float peak) {
    // Fading first lets Normalise measure what is really heard; scaling afterwards leaves the
    // final 0 at 0.
    FadeOut(s, R, 0.01f);
    Normalise(s, peak);
    return s;
}

// `level` scales the partials and the noise alike, so a softer knock keeps its tone colour.
void Knock(Samples& s, float at, float level, uint32_t seed) {
    AddPartial(s, R, at, {2350.0f, 0.55f * level, 0.022f, 0.0007f});
    AddPartial(s, R, at, {3710.0f, 0.35f * level, 0.016f, 0.0007f});
    AddPartial(s, R, at, {5480.0f, 0.18f * level, 0.010f, 0.0007f});
    AddNoise(s, R, at, 0.25f * level, 0.003f, 7000.0f, seed);
}

}  // namespace

Samples MergePop(int variant) {
    static constexpr float kPitch[] = {523.25f, 659.25f, 783.99f};  // C5, E5, G5
    // Variants repeat after three (3 sounds the pitch of 0). A negative variant would index before
    // the array.
    const float f = kPitch[variant % 3];
    Samples s = Silence(0.25f, R);
    // The upward glide is what makes it sound like a bubble rather than a beep.
    AddPartial(s, R, 0.0f, {f, 0.8f, 0.06f, 0.0015f, 1.45f, 0.025f});
    // Has the same glide as the fundamental, so it stays an octave above it throughout.
    AddPartial(s, R, 0.0f, {2.0f * f, 0.22f, 0.03f, 0.0015f, 1.45f, 0.025f});
    AddPartial(s, R, 0.004f, {3.02f * f, 0.07f, 0.02f, 0.001f});
    AddNoise(s, R, 0.0f, 0.12f, 0.004f, 6000.0f, 11u + static_cast<uint32_t>(variant));
    return Finish(std::move(s), 0.55f);
}

Samples DropThud() {
    Samples s = Silence(0.35f, R);
    // A glide below 1 sinks: the pitch starts at 150 Hz and settles towards 67.5 Hz.
    AddPartial(s, R, 0.0f, {150.0f, 1.0f, 0.07f, 0.003f, 0.45f, 0.05f});
    AddPartial(s, R, 0.0f, {320.0f, 0.2f, 0.03f, 0.003f, 0.5f, 0.05f});
    AddNoise(s, R, 0.0f, 0.35f, 0.012f, 900.0f, 3u);
    return Finish(std::move(s), 0.6f);
}

Samples ButtonClick() {
    Samples s = Silence(0.08f, R);
    AddPartial(s, R, 0.0f, {1500.0f, 0.6f, 0.012f, 0.0008f});
    AddPartial(s, R, 0.0f, {2900.0f, 0.25f, 0.008f, 0.0008f});
    AddNoise(s, R, 0.0f, 0.2f, 0.004f, 5000.0f, 5u);
    return Finish(std::move(s), 0.45f);
}

Samples FillTick() {
    Samples s = Silence(0.12f, R);
    AddPartial(s, R, 0.0f, {1760.0f, 0.6f, 0.035f, 0.001f});
    AddPartial(s, R, 0.0f, {3555.0f, 0.15f, 0.02f, 0.001f});
    return Finish(std::move(s), 0.35f);
}

Samples BeadClack() {
    Samples s = Silence(0.15f, R);
    Knock(s, 0.0f, 1.0f, 7u);
    // The second knock comes 28 ms later at 0.6 of the level, with its own seed so that its noise
    // differs.
    Knock(s, 0.028f, 0.6f, 8u);
    return Finish(std::move(s), 0.45f);
}

}  // namespace content::audio
