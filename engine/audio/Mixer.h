#pragma once
// Mixer: renders a MixSnapshot into interleaved stereo float frames. Runs on the audio
// thread: no allocation, no locks, no engine objects — only the snapshot's plain data.
//
// Each voice keeps its own position between calls (by slot); a new token in a slot
// restarts that voice at its start frame. Clips are resampled linearly; a looping voice
// reads across its seam, so a clip whose end meets its start loops without a gap.
// Nothing clicks: a voice that starts fades in over kEdgeFrames, a voice that stops or is
// replaced fades out over kEdgeFrames (within the same call, so the clip it reads is still
// held by the main thread), and gain changes ramp over one buffer.
//
// Overlapping cues duck rather than add: a one-shot lowers every one-shot that started
// before it (kOlderCueGain each, down to kQuietestOlderCue), while one-shots started within
// kLayerSeconds of each other are layers of one cue and keep their level. Looping voices
// (music, ambience) are the bed: they dip by up to kBedDuckDepth while the one-shots are
// loud. The sum then goes through a limiter: untouched at or below kCeiling, it takes the
// gain down at once where a frame would pass it and lets it back over kLimiterRelease.

#include "engine/audio/MixSnapshot.h"

#include <array>

namespace engine {

class Mixer {
  public:
    /// About 1.3 ms at 48 kHz: too short to soften an attack, long enough to hide an edge.
    static constexpr int kEdgeFrames = 64;
    /// -1 dBFS: the loudest any frame comes out.
    static constexpr float kCeiling = 0.8912509f;
    static constexpr float kLimiterRelease = 0.12f;  ///< seconds
    static constexpr float kLayerSeconds = 0.03f;
    static constexpr float kOlderCueGain = 0.5f;
    static constexpr float kQuietestOlderCue = 0.125f;
    /// The bed's dip under loud one-shots, and the one-shot level where it starts and is full.
    static constexpr float kBedDuckDepth = 0.5f;
    static constexpr float kBedDuckFrom = 0.3f;
    static constexpr float kBedDuckFull = 0.5f;
    static constexpr float kCueAttack = 0.003f;  ///< seconds for the cue level to rise
    static constexpr float kCueRelease = 0.2f;   ///< and to fall, so the bed comes back gently
    /// Longer calls are mixed in blocks of this many frames.
    static constexpr int kBlockFrames = 1024;

    Mixer() { SetSampleRate(48000); }

    /// The device's frame rate; the limiter and the bed's dip keep their times by it.
    void SetSampleRate(int framesPerSecond);
    /// Overwrites `out` with `frames` stereo frames (2 * frames floats).
    void Render(const MixSnapshot& snapshot, float* out, int frames);
    /// Where every voice is now, for the main thread.
    void WriteFeedback(uint64_t sequence, MixFeedback& feedback) const;

    /// The limiter's gain now: 1 when nothing has come near the ceiling lately.
    float limiterGain() const { return limiterGain_; }

  private:
    struct VoiceState {
        MixVoice voice;  ///< what this slot plays; token 0 when idle
        double frame = 0.0;
        float gainLeft = 0.0f;  ///< applied last, the cue's duck included
        float gainRight = 0.0f;
        int fadeInLeft = 0;  ///< frames of the start fade still to go
        bool finished = false;
        uint64_t startedAt = 0;  ///< the mixer's frame count when this playback began
    };

    struct Ramp {
        float left, right, stepLeft, stepRight;
    };

    void RenderBlock(const MixSnapshot& snapshot, float* out, int frames);
    void Restart(const MixVoice& voice, VoiceState& state) const;
    /// How far the newer cues lower this one-shot: 1 when none started after it.
    float CueDuck(const VoiceState& state) const;
    /// Adds the bed under the cues, dipped by how loud they are, then limits the sum.
    void Finish(float* cues, int frames);
    static bool Active(const VoiceState& state) {
        return state.voice.token != 0 && !state.finished;
    }
    static void Mix(VoiceState& state, float duck, float* out, int frames);
    /// Frames from here on that read no sample past the clip's last.
    static int SafeRun(const VoiceState& state);
    template <int Channels>
    static void MixInside(const MixVoice& voice, double& pos, Ramp& ramp, float* out, int frames);
    static void FadeOut(VoiceState& state, float* out, int frames);
    /// Moves one frame on; false when a one-shot has run off its end.
    static bool Step(VoiceState& state);

    std::array<VoiceState, kMaxVoices> states_{};
    std::array<float, 2 * kBlockFrames> bed_{};
    int sampleRate_ = 48000;
    uint64_t clock_ = 0;  ///< frames mixed so far
    float cueLevel_ = 0.0f;
    float limiterGain_ = 1.0f;
    float cueAttack_ = 0.0f, cueRelease_ = 0.0f, limiterRelease_ = 0.0f;  ///< per-frame factors
    uint64_t layerFrames_ = 0;
};

}  // namespace engine
