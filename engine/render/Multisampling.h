#pragma once
// Multisampling: the samples per pixel the screen is drawn with, a setting kept in Prefs.
// Phones draw with none by default: their GPUs resolve our multisampled frame buffers by
// writing every sample out to memory (at 4 samples and 1080x1920, some 66 MB of colour and
// depth a frame), and the board's beads smooth their own outlines. Elsewhere 4.

#include <string_view>

namespace engine {

class Multisampling {
  public:
    static constexpr std::string_view kPrefsKey = "Multisampling";
    /// 0 on phones, 4 elsewhere.
    static int Default();
    /// The stored level, or the default when none (or no valid one) is stored.
    static int Setting();
    /// Keeps `samples` (0, 2, 4 or 8; anything else is refused with a log line) for the next start.
    static bool Store(int samples);
    static bool Valid(int samples) {
        return samples == 0 || samples == 2 || samples == 4 || samples == 8;
    }
};

}  // namespace engine
