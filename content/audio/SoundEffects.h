#pragma once
// The game's one-shot cues, synthesised: short, soft-edged, each normalised to its own
// level below full scale so that bursts of them mix without clipping.

#include "content/audio/Synth.h"

namespace content::audio {

inline constexpr int kEffectRate = 44100;

/// A bubbly pop; `variant` 0, 1, 2 rise in pitch (a C major triad, in key with the music).
Samples MergePop(int variant);
/// A soft, low thud: a bead let go.
Samples DropThud();
Samples ButtonClick();
/// A small glassy tick, repeated while a bracelet fills.
Samples FillTick();
/// Two stone beads knocking, with a smaller second knock.
Samples BeadClack();

}  // namespace content::audio
