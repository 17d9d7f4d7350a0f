#pragma once
// Mixer: renders a MixSnapshot into interleaved stereo float frames. Runs on the audio
// thread: no allocation, no locks, no engine objects — only the snapshot's plain data.
//
// Each voice keeps its own position between calls (by slot); a new token in a slot
// restarts that voice at its start frame. Clips are resampled linearly; a looping voice
// reads across its seam, so a clip whose end meets its start loops without a gap.
// Nothing clicks: a voice that starts fades in over kEdgeFrames, a voice that stops or is
// replaced fades out over kEdgeFrames (within the same call, so the clip it reads is still
// held by the main thread), and gain changes ramp over one buffer. The sum goes through a
// soft clipper: unchanged below 0.8, then a smooth knee that never passes 1.

#include "engine/audio/MixSnapshot.h"

#include <array>

namespace engine {

class Mixer {
  public:
    /// About 1.3 ms at 48 kHz: too short to soften an attack, long enough to hide an edge.
    static constexpr int kEdgeFrames = 64;

    /// Overwrites `out` with `frames` stereo frames (2 * frames floats).
    void Render(const MixSnapshot& snapshot, float* out, int frames);
    /// Where every voice is now, for the main thread.
    void WriteFeedback(uint64_t sequence, MixFeedback& feedback) const;

    static float SoftClip(float x);

  private:
    struct VoiceState {
        MixVoice voice;  ///< what this slot plays; token 0 when idle
        double frame = 0.0;
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        int fadeInLeft = 0;  ///< frames of the start fade still to go
        bool finished = false;
    };

    struct Ramp {
        float left, right, stepLeft, stepRight;
    };

    static void Restart(const MixVoice& voice, VoiceState& state);
    static void Mix(VoiceState& state, float* out, int frames);
    /// Frames from here on that read no sample past the clip's last.
    static int SafeRun(const VoiceState& state);
    template <int Channels>
    static void MixInside(const MixVoice& voice, double& pos, Ramp& ramp, float* out, int frames);
    static void FadeOut(VoiceState& state, float* out, int frames);
    /// Moves one frame on; false when a one-shot has run off its end.
    static bool Step(VoiceState& state);

    std::array<VoiceState, kMaxVoices> states_{};
};

}  // namespace engine
