/*
 * Keeps the device's listener list in step with enabling and disabling; without a device, nothing
 * happens.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioDevice* device = AudioDevice::Current()) device->AddListener(this);
}

void AudioListener::OnDisable() {
    if (AudioDevice* device = AudioDevice::Current()) device->RemoveListener(this);
}

}  // namespace engine
