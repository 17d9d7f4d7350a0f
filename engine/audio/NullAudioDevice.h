#pragma once
// NullAudioDevice: no sound, same timing. Playing sources advance by the frame's real
// time, end or wrap at the clip's end, so tests see "playing" and time() as on a device.

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
  protected:
    void Update(const std::vector<AudioSource*>& playing, float unscaledDeltaTime) override;
};

}  // namespace engine
