#pragma once
// Mixer: renders a MixSnapshot into interleaved stereo float frames. Runs on the audio
// thread: no allocation, no locks, no engine objects — only the snapshot's plain data.
//
// Each voice keeps its own position between calls (by slot); a new token in a slot
// restarts that voice at its start frame. Clips are resampled linearly; a looping voice
// reads across its seam, so a clip whose end meets its start loops without a gap. Gain
// changes ramp over one buffer so volume moves never click. The sum goes through a soft
// clipper: unity below 0.8, then a smooth knee that never passes 1.

#include "engine/audio/MixSnapshot.h"

#include <array>

namespace engine {

class Mixer {
  public:
    /// Overwrites `out` with `frames` stereo frames (2 * frames floats).
    void Render(const MixSnapshot& snapshot, float* out, int frames);
    /// Where every voice is now, for the main thread.
    void WriteFeedback(uint64_t sequence, MixFeedback& feedback) const;

    static float SoftClip(float x);

  private:
    struct VoiceState {
        uint32_t token = 0;
        double frame = 0.0;
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        bool finished = false;
    };

    static void Restart(const MixVoice& voice, VoiceState& state);
    template <int Channels>
    static void Mix(const MixVoice& voice, VoiceState& state, float* out, int frames);

    std::array<VoiceState, kMaxVoices> states_{};
};

}  // namespace engine
