#pragma once
// The background music: calm pentatonic loops built from plucked melody notes, soft pads
// and a low bass, rendered into a circular buffer so the loop has no seam.

#include "content/audio/Synth.h"

#include <array>
#include <cstdint>
#include <vector>

namespace content::audio {

inline constexpr int kMusicRate = 22050;

struct MusicStyle {
    float bpm;
    int bars;                  ///< four beats each
    int rootMidi;              ///< lowest melody note, scale degree 0
    std::array<int, 5> scale;  ///< semitones above the root
    /// One chord per bar, cycled: semitones from the root (may be negative).
    std::vector<std::array<int, 3>> chords;
    float density;  ///< chance of a melody note on an eighth
    uint32_t seed;
};

/// 72 s in C major pentatonic at 80 beats per minute.
MusicStyle CalmLoopOne();
/// 80 s in A minor pentatonic at 72 beats per minute.
MusicStyle CalmLoopTwo();

/// Mono at kMusicRate, exactly `bars` long, normalised below full scale.
Samples RenderMusicLoop(const MusicStyle& style);
/// RenderMusicLoop's length in samples, known without rendering.
int64_t MusicLoopFrames(const MusicStyle& style);

}  // namespace content::audio
