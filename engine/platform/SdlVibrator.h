#pragma once
// The device's vibrator through SDL's haptic API. On Android, SDL's Java glue offers the
// system vibrator as a haptic device (the app needs the VIBRATE permission); desktops have
// none, so the game's desktop build only logs its vibrations.

#include <SDL.h>

namespace engine {

class SdlVibrator {
  public:
    ~SdlVibrator();
    /// Opens the first haptic device that can rumble; false when there is none.
    bool Open();
    /// Vibrates for `milliseconds` at full strength; false when no vibrator is open.
    bool Vibrate(int milliseconds);

  private:
    SDL_Haptic* haptic_ = nullptr;
    bool subsystem_ = false;
};

}  // namespace engine
