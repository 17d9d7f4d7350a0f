#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Systems.h"

#include <algorithm>

namespace engine {

AudioDevice* AudioDevice::Current() {
    return FrameServices::Installed<AudioDevice>();
}

void AudioDevice::Register(AudioSource* source) {
    Ref<AudioSource> ref(source);
    // A restarted source may still be listed; a second entry would hand it to Update twice.
    if (std::find(playing_.begin(), playing_.end(), ref) == playing_.end()) playing_.push_back(ref);
}

void AudioDevice::AddListener(AudioListener* listener) {
    Ref<AudioListener> ref(listener);
    if (std::find(listeners_.begin(), listeners_.end(), ref) == listeners_.end())
        listeners_.push_back(ref);
}

void AudioDevice::RemoveListener(AudioListener* listener) {
    std::erase(listeners_, Ref<AudioListener>(listener));
}

AudioListener* AudioDevice::listener() const {
    for (const auto& l : listeners_)
        if (l && l->isActiveAndEnabled()) return l.Get();
    return nullptr;
}

void AudioDevice::Advance(float unscaledDeltaTime) {
    // Must come before the scratch_ copy, since Update is promised live, playing sources and gets
    // plain pointers.
    std::erase_if(playing_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
    std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
    scratch_.clear();
    for (const auto& s : playing_) scratch_.push_back(s.Get());
    Update(scratch_, unscaledDeltaTime);
}

}  // namespace engine
