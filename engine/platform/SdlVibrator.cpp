/*
 * Open starts SDL's haptic subsystem and keeps the first device that rumbles; Vibrate needs that
 * device, and the destructor undoes both steps.
 */
#include "engine/platform/SdlVibrator.h"

#include "engine/core/Log.h"

namespace engine {

SdlVibrator::~SdlVibrator() {
    // The device must be closed before the subsystem it belongs to shuts down.
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlVibrator::Open() {
    if (haptic_) return true;
    // The flag survives a search that found no device, so a retry does not initialise the
    // subsystem again.
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            Log::Warning("vibrator: SDL haptics unavailable: {}", SDL_GetError());
            return false;
        }
        subsystem_ = true;
    }
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* candidate = SDL_HapticOpen(i);
        if (candidate && SDL_HapticRumbleSupported(candidate) == SDL_TRUE &&
            SDL_HapticRumbleInit(candidate) == 0) {
            haptic_ = candidate;
        } else if (candidate) {
            SDL_HapticClose(candidate);
        }
    }
    return haptic_ != nullptr;
}

bool SdlVibrator::Vibrate(int milliseconds) {
    if (!haptic_ || milliseconds <= 0) return false;
    return SDL_HapticRumblePlay(haptic_, 1.0f, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace engine
