#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SpatialGains.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->deviceId_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->deviceId_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->sampleRate_ = have.freq;
    device->mixer_.SetSampleRate(have.freq);
    SDL_PauseAudioDevice(device->deviceId_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (deviceId_ == 0) return;
    SDL_CloseAudioDevice(deviceId_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* user, unsigned char* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // The result is ignored: when nothing newer was published, Front() still holds the last
    // snapshot and its voices play on.
    self->snapshots_.Consume();
    const MixSnapshot& snapshot = self->snapshots_.Front();
    // SDL gives the length in bytes, and a stereo frame takes 8: 4096 bytes are 512 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    self->mixer_.Render(snapshot, reinterpret_cast<float*>(stream), frames);
    self->mixer_.WriteFeedback(snapshot.sequence, self->feedback_.Back());
    self->feedback_.Publish();
}

void SdlAudioDevice::Update(const std::vector<AudioSource*>& playing, float unscaledDeltaTime) {
    ReadFeedback();
    AssignSlots(playing, unscaledDeltaTime);
    PublishSnapshot();
    // Feedback for snapshot 7 releases clips last named in 6 or earlier. A clip named in 7 stays,
    // since the next callback may mix that snapshot again.
    std::erase_if(retained_,
                  [&](const RetainedClip& r) { return r.lastSequence < mixedSequence_; });
}

void SdlAudioDevice::ReadFeedback() {
    if (!feedback_.Consume()) return;
    const MixFeedback& feedback = feedback_.Front();
    mixedSequence_ = feedback.sequence;
    for (int i = 0; i < kMaxVoices; ++i) {
        const Slot& slot = slots_[i];
        AudioSource* source = slot.source.Get();
        const VoiceFeedback& voice = feedback.voices[i];
        // After a restart or seek the mixer's old position means nothing.
        if (!source || !source->playing_ || slot.voiceToken == 0 ||
            voice.token != slot.voiceToken || slot.sourceToken != source->playToken_)
            continue;
        source->time_ = voice.frame / source->clip_->sampleRate();
        if (voice.finished && !source->loop) source->Stop();
    }
}

void SdlAudioDevice::AssignSlots(const std::vector<AudioSource*>& playing,
                                 float unscaledDeltaTime) {
    // Clearing the slot also zeroes its voice token, so PublishSnapshot gives the next source
    // placed here a new one.
    for (Slot& slot : slots_)
        if (slot.source && !slot.source->isPlaying()) slot = {};
    for (AudioSource* source : playing) {
        if (!source->isPlaying()) continue;  // just ended by the feedback
        Ref<AudioSource> ref(source);
        auto has = std::find_if(slots_.begin(), slots_.end(),
                                [&](const Slot& s) { return s.source == ref; });
        if (has != slots_.end()) continue;
        auto free =
            std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.source; });
        // More voices than the mixer has: the extra ones keep time, unheard, until a slot frees.
        if (free != slots_.end())
            free->source = ref;
        else
            source->AdvanceBy(unscaledDeltaTime);
    }
}

void SdlAudioDevice::PublishSnapshot() {
    MixSnapshot& snapshot = snapshots_.Back();
    snapshot.sequence = ++sequence_;
    const AudioListener* ears = listener();
    for (int i = 0; i < kMaxVoices; ++i) {
        Slot& slot = slots_[i];
        AudioSource* source = slot.source.Get();
        MixVoice& voice = snapshot.voices[i];
        // Music still being synthesised stays silent and keeps its place: it starts when ready.
        if (!source || !source->clip_->ready()) {
            voice = {};
            continue;
        }
        // A new voice token makes the mixer restart the slot at startFrame. While the play token
        // is unchanged the voice runs on, and time_ only follows it.
        if (slot.voiceToken == 0 || slot.sourceToken != source->playToken_) {
            slot.sourceToken = source->playToken_;
            // Token 0 marks an idle slot, so the counter skips it when it wraps.
            if (++nextVoiceToken_ == 0) ++nextVoiceToken_;
            slot.voiceToken = nextVoiceToken_;
        }
        const AudioClip& clip = *source->clip_;
        StereoGains gains = ComputeGains(*source, ears);
        voice.samples = clip.data().data();
        voice.frames = clip.sampleCount();
        voice.channels = clip.channels();
        voice.token = slot.voiceToken;
        voice.startFrame = source->time_ * clip.sampleRate();
        // Clip frames per output frame: a 24000 Hz clip at pitch 2 on a 48000 Hz device steps by
        // 1.0. A negative pitch counts as 0, which holds the position still.
        voice.step =
            static_cast<double>(clip.sampleRate()) / sampleRate_ * std::max(0.0f, source->pitch);
        voice.gainLeft = gains.left;
        voice.gainRight = gains.right;
        voice.loop = source->loop;
        Retain(source->clip_);
    }
    snapshots_.Publish();
}

void SdlAudioDevice::Retain(const std::shared_ptr<AudioClip>& clip) {
    for (RetainedClip& r : retained_)
        if (r.clip == clip) {
            r.lastSequence = sequence_;
            return;
        }
    retained_.push_back({clip, sequence_});
}

std::unique_ptr<SdlAudioDevice> OpenSdlAudio() {
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
    if (!device) {
        Log::Warning("audio: no output device ({}); the game runs silently", error);
        return nullptr;
    }
    Log::Info("audio: {} Hz stereo through '{}'", device->sampleRate(),
              SDL_GetCurrentAudioDriver());
    return device;
}

}  // namespace engine
