#pragma once
// Multisampling: the samples per pixel the screen is drawn with, a setting kept in Prefs.
// Until the player stores one, the app's default (EngineSettings::multisampling) holds.

#include <string_view>

namespace engine {

class Multisampling {
  public:
    static constexpr std::string_view kPrefsKey = "Multisampling";
    /// The running app's default.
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
