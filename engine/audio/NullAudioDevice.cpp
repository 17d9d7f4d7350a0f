/*
 * Moves each playing source's time on through AdvanceBy, the call SdlAudioDevice uses for sources
 * without a slot.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void NullAudioDevice::Update(const std::vector<AudioSource*>& playing, float unscaledDeltaTime) {
    for (AudioSource* source : playing) source->AdvanceBy(unscaledDeltaTime);
}

}  // namespace engine
