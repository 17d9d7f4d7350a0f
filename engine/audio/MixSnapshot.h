#pragma once
// What the main thread tells the mixer thread (MixSnapshot) and what it hears back
// (MixFeedback). Both are fixed-size so the hand-over never allocates.

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kMaxVoices = 64;

/// One playing source, as the mixer sees it. The samples belong to a clip that the main
/// thread keeps alive until the mixer has moved past every snapshot naming it.
struct MixVoice {
    const float* samples = nullptr;  ///< interleaved
    int64_t frames = 0;
    int channels = 1;
    /// A new token means "(re)start at startFrame"; 0 marks an empty slot.
    uint32_t token = 0;
    double startFrame = 0.0;
    /// Clip frames per device frame: clip rate / device rate * pitch.
    double step = 1.0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    bool loop = false;
};

struct MixSnapshot {
    uint64_t sequence = 0;
    std::array<MixVoice, kMaxVoices> voices{};
};

struct VoiceFeedback {
    uint32_t token = 0;
    double frame = 0.0;  ///< clip frame the voice has reached
    bool finished = false;
};

struct MixFeedback {
    uint64_t sequence = 0;  ///< the snapshot these positions come from
    std::array<VoiceFeedback, kMaxVoices> voices{};
};

}  // namespace engine
