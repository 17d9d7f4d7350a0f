#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kKnee = 0.8f;
}

float Mixer::SoftClip(float x) {
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float shaped = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(shaped, x);
}

void Mixer::Render(const MixSnapshot& snapshot, float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (int i = 0; i < kMaxVoices; ++i) {
        const MixVoice& voice = snapshot.voices[i];
        VoiceState& state = states_[i];
        if (voice.token == 0 || !voice.samples || voice.frames <= 0) {
            state = {};
            continue;
        }
        if (state.token != voice.token) Restart(voice, state);
        if (state.finished) continue;
        if (voice.channels == 2)
            Mix<2>(voice, state, out, frames);
        else
            Mix<1>(voice, state, out, frames);
    }
    for (int k = 0; k < 2 * frames; ++k) out[k] = SoftClip(out[k]);
}

void Mixer::WriteFeedback(uint64_t sequence, MixFeedback& feedback) const {
    feedback.sequence = sequence;
    for (int i = 0; i < kMaxVoices; ++i)
        feedback.voices[i] = {states_[i].token, states_[i].frame, states_[i].finished};
}

void Mixer::Restart(const MixVoice& voice, VoiceState& state) {
    // A fresh voice starts at its target gain: ramping from silence would soften attacks.
    state = {voice.token, std::max(0.0, voice.startFrame), voice.gainLeft, voice.gainRight, false};
    const double length = static_cast<double>(voice.frames);
    if (state.frame < length) return;
    if (voice.loop)
        state.frame = std::fmod(state.frame, length);
    else
        state.finished = true;
}

template <int Channels>
void Mixer::Mix(const MixVoice& voice, VoiceState& state, float* out, int frames) {
    const float* x = voice.samples;
    const int64_t n = voice.frames;
    const double length = static_cast<double>(n);
    const float stepLeft = (voice.gainLeft - state.gainLeft) / static_cast<float>(frames);
    const float stepRight = (voice.gainRight - state.gainRight) / static_cast<float>(frames);
    float gainLeft = state.gainLeft;
    float gainRight = state.gainRight;
    double pos = state.frame;
    for (int i = 0; i < frames; ++i) {
        const int64_t i0 = static_cast<int64_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(i0));
        // Past the last frame a loop reads its first frame; a one-shot fades to silence.
        const int64_t i1 = i0 + 1 < n ? i0 + 1 : (voice.loop ? 0 : -1);
        const float a0 = x[i0 * Channels];
        const float a1 = i1 >= 0 ? x[i1 * Channels] : 0.0f;
        const float left = a0 + (a1 - a0) * t;
        float right = left;
        if constexpr (Channels == 2) {
            const float b0 = x[i0 * 2 + 1];
            const float b1 = i1 >= 0 ? x[i1 * 2 + 1] : 0.0f;
            right = b0 + (b1 - b0) * t;
        }
        gainLeft += stepLeft;
        gainRight += stepRight;
        out[2 * i] += left * gainLeft;
        out[2 * i + 1] += right * gainRight;
        pos += voice.step;
        if (pos < length) continue;
        if (!voice.loop) {
            state.finished = true;
            break;
        }
        pos = std::fmod(pos, length);
    }
    state.frame = pos;
    state.gainLeft = voice.gainLeft;
    state.gainRight = voice.gainRight;
}

}  // namespace engine
