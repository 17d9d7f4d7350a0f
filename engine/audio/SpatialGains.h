#pragma once
// Where a source sits between the ears: per-ear gains from volume, mute, spatial blend,
// distance and side. Computed on the main thread; the mixer only multiplies.

namespace engine {

class AudioListener;
class AudioSource;

struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};

/// Gains for `source` heard by `listener` (null: heard as 2D). A 2D source is at its
/// volume in both ears; a positioned one is balanced towards its side (the far ear fades,
/// the near ear stays at full) and falls off with distance.
StereoGains ComputeGains(const AudioSource& source, const AudioListener* listener);

}  // namespace engine
