#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

struct Frame {
    float left;
    float right;
};

// Linear interpolation at `pos`; past the last frame a loop reads its first frame and a
// one-shot reads silence.
Frame Read(const MixVoice& v, double pos) {
    // pos must be at least 0 and below frames, as x[i0] is read unchecked; Restart and Step keep
    // it there for unfinished voices. At 2.25 the result is three quarters of frame 2 and one
    // quarter of frame 3.
    const int64_t i0 = static_cast<int64_t>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(i0));
    const int64_t i1 = i0 + 1 < v.frames ? i0 + 1 : (v.loop ? 0 : -1);
    const float* x = v.samples;
    if (v.channels == 1) {
        const float a = x[i0], b = i1 >= 0 ? x[i1] : 0.0f;
        const float s = a + (b - a) * t;
        return {s, s};
    }
    const float l0 = x[2 * i0], r0 = x[2 * i0 + 1];
    const float l1 = i1 >= 0 ? x[2 * i1] : 0.0f, r1 = i1 >= 0 ? x[2 * i1 + 1] : 0.0f;
    return {l0 + (l1 - l0) * t, r0 + (r1 - r0) * t};
}

// The factor that moves a one-pole follower 63 % of the way in `seconds`.
float PerFrame(float seconds, int rate) {
    return static_cast<float>(std::exp(-1.0 / (static_cast<double>(seconds) * rate)));
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void Mixer::SetSampleRate(int framesPerSecond) {
    sampleRate_ = std::max(1, framesPerSecond);
    cueAttack_ = PerFrame(kCueAttack, sampleRate_);
    cueRelease_ = PerFrame(kCueRelease, sampleRate_);
    limiterRelease_ = PerFrame(kLimiterRelease, sampleRate_);
    layerFrames_ = static_cast<uint64_t>(kLayerSeconds * static_cast<float>(sampleRate_));
}

void Mixer::Render(const MixSnapshot& snapshot, float* out, int frames) {
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        RenderBlock(snapshot, out, block);
        out += 2 * block;
        frames -= block;
    }
}

void Mixer::RenderBlock(const MixSnapshot& snapshot, float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::fill(bed_.begin(), bed_.begin() + 2 * frames, 0.0f);
    for (int i = 0; i < kMaxVoices; ++i) {
        const MixVoice& next = snapshot.voices[i];
        VoiceState& state = states_[i];
        const bool playable = next.token != 0 && next.samples && next.frames > 0;
        if (!playable || next.token != state.voice.token) {
            if (Active(state))
                FadeOut(state, state.voice.loop ? bed_.data() : out, std::min(kEdgeFrames, frames));
            if (!playable) {
                state = {};
                continue;
            }
            Restart(next, state);
        } else {
            state.voice = next;  // same playback: new gains, loop flag or pitch
        }
    }
    // Every start is known before any duck is worked out, so two cues of one call agree.
    std::array<float, kMaxVoices> ducks{};
    for (int i = 0; i < kMaxVoices; ++i) ducks[i] = CueDuck(states_[i]);
    for (int i = 0; i < kMaxVoices; ++i) {
        VoiceState& state = states_[i];
        if (Active(state)) Mix(state, ducks[i], state.voice.loop ? bed_.data() : out, frames);
    }
    Finish(out, frames);
    clock_ += static_cast<uint64_t>(frames);
}

float Mixer::CueDuck(const VoiceState& state) const {
    if (!Active(state) || state.voice.loop) return 1.0f;
    float duck = 1.0f;
    for (const VoiceState& other : states_)
        if (Active(other) && !other.voice.loop && other.startedAt > state.startedAt + layerFrames_)
            duck *= kOlderCueGain;
    return std::max(duck, kQuietestOlderCue);
}

void Mixer::Finish(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        const float cue = std::max(std::fabs(left), std::fabs(right));
        const float follow = cue > cueLevel_ ? cueAttack_ : cueRelease_;
        cueLevel_ = cue + (cueLevel_ - cue) * follow;
        const float bed = 1.0f - kBedDuckDepth * SmoothStep(kBedDuckFrom, kBedDuckFull, cueLevel_);
        left += bed_[2 * i] * bed;
        right += bed_[2 * i + 1] * bed;
        // Down at once to what keeps this frame under the ceiling; back up slowly.
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        limiterGain_ =
            allowed < limiterGain_ ? allowed : allowed + (limiterGain_ - allowed) * limiterRelease_;
        left = std::clamp(left * limiterGain_, -kCeiling, kCeiling);
        right = std::clamp(right * limiterGain_, -kCeiling, kCeiling);
    }
}

void Mixer::WriteFeedback(uint64_t sequence, MixFeedback& feedback) const {
    feedback.sequence = sequence;
    for (int i = 0; i < kMaxVoices; ++i)
        feedback.voices[i] = {states_[i].voice.token, states_[i].frame, states_[i].finished};
}

void Mixer::Restart(const MixVoice& voice, VoiceState& state) const {
    state = {
        voice, std::max(0.0, voice.startFrame), voice.gainLeft, voice.gainRight, kEdgeFrames, false,
        clock_};
    const double length = static_cast<double>(voice.frames);
    if (state.frame < length) return;
    if (voice.loop)
        state.frame = std::fmod(state.frame, length);
    else
        state.finished = true;
}

bool Mixer::Step(VoiceState& state) {
    const MixVoice& v = state.voice;
    const double length = static_cast<double>(v.frames);
    state.frame += v.step;
    if (state.frame < length) return true;
    if (!v.loop) {
        state.finished = true;
        return false;
    }
    // fmod rather than one subtraction, because a step may be longer than the clip: length 3,
    // position 2 and step 8 give 10, which wraps to 1.
    state.frame = std::fmod(state.frame, length);
    return true;
}

void Mixer::Mix(VoiceState& state, float duck, float* out, int frames) {
    const MixVoice& v = state.voice;
    const float targetLeft = v.gainLeft * duck, targetRight = v.gainRight * duck;
    Ramp ramp{state.gainLeft, state.gainRight,
              (targetLeft - state.gainLeft) / static_cast<float>(frames),
              (targetRight - state.gainRight) / static_cast<float>(frames)};
    int i = 0;
    while (i < frames) {
        // Frames whose both neighbours lie inside the clip take the branch-free path.
        const int run = state.fadeInLeft > 0 ? 0 : std::min(frames - i, SafeRun(state));
        if (run > 0) {
            if (v.channels == 2)
                MixInside<2>(v, state.frame, ramp, out + 2 * i, run);
            else
                MixInside<1>(v, state.frame, ramp, out + 2 * i, run);
            i += run;
            continue;
        }
        Frame f = Read(v, state.frame);
        float edge = 1.0f;
        if (state.fadeInLeft > 0) {
            edge = 1.0f - static_cast<float>(state.fadeInLeft) / kEdgeFrames;
            --state.fadeInLeft;
        }
        ramp.left += ramp.stepLeft;
        ramp.right += ramp.stepRight;
        out[2 * i] += f.left * ramp.left * edge;
        out[2 * i + 1] += f.right * ramp.right * edge;
        ++i;
        if (!Step(state)) break;
    }
    state.gainLeft = targetLeft;
    state.gainRight = targetRight;
}

// With 100 frames, position 10 and step 2, room is 89 and the result 43: the last read is at 94,
// and the position after the run, 96, is still below 99. The 1e9 cap keeps a tiny step from
// overflowing the cast to int.
int Mixer::SafeRun(const VoiceState& state) {
    const MixVoice& v = state.voice;
    const double room = static_cast<double>(v.frames - 1) - state.frame;
    if (room <= 0.0) return 0;
    if (v.step <= 0.0) return std::numeric_limits<int>::max();
    // One frame short of the exact bound, so rounding never reaches the last frame.
    return static_cast<int>(std::min(room / v.step - 1.0, 1e9));
}

// Positions and gains are computed from the run's start, not accumulated, so no frame
// waits on the one before it and the loop vectorises.
template <int Channels>
void Mixer::MixInside(const MixVoice& v, double& pos, Ramp& ramp, float* out, int frames) {
    const float* x = v.samples;
    const double start = pos;
    for (int i = 0; i < frames; ++i) {
        const double at = start + static_cast<double>(i) * v.step;
        const int64_t i0 = static_cast<int64_t>(at);
        const float t = static_cast<float>(at - static_cast<double>(i0));
        const float* p = x + i0 * Channels;
        const float left = p[0] + (p[Channels] - p[0]) * t;
        float right = left;
        if constexpr (Channels == 2) right = p[1] + (p[3] - p[1]) * t;
        // Counts from 1 because the single-frame path also steps the gain before using it.
        const auto k = static_cast<float>(i + 1);
        out[2 * i] += left * (ramp.left + k * ramp.stepLeft);
        out[2 * i + 1] += right * (ramp.right + k * ramp.stepRight);
    }
    pos = start + static_cast<double>(frames) * v.step;
    ramp.left += static_cast<float>(frames) * ramp.stepLeft;
    ramp.right += static_cast<float>(frames) * ramp.stepRight;
}

void Mixer::FadeOut(VoiceState& state, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame f = Read(state.voice, state.frame);
        // Reaches 0 on the last frame: 4 frames give 0.75, 0.5, 0.25 and 0.
        const float edge = 1.0f - static_cast<float>(i + 1) / static_cast<float>(frames);
        out[2 * i] += f.left * state.gainLeft * edge;
        out[2 * i + 1] += f.right * state.gainRight * edge;
        if (!Step(state)) break;
    }
}

}  // namespace engine
