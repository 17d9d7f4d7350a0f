#pragma once
// SdlAudioDevice: plays through SDL2's audio device. The main thread builds a snapshot of
// the playing voices every frame and hands it over through a lock-free triple buffer; the
// device's callback mixes the newest snapshot and hands positions back the same way.
// Clips named by a snapshot stay alive until the callback has moved past it.
//
// Install it in the app before the boot scene: engine::InstallSdlAudio(engine).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/TripleBuffer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    /// Opens the default output (stereo float, 48 kHz asked); null with the reason in
    /// `error` when there is none.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const { return sampleRate_; }

  protected:
    void Update(const std::vector<AudioSource*>& playing, float unscaledDeltaTime) override;

  private:
    /// A voice of the mixer lent to a source. Voice tokens are the device's own, so a slot
    /// handed to another source always restarts in the mixer.
    struct Slot {
        Ref<AudioSource> source;
        uint32_t sourceToken = 0;
        uint32_t voiceToken = 0;
    };
    struct RetainedClip {
        std::shared_ptr<AudioClip> clip;
        uint64_t lastSequence = 0;
    };

    SdlAudioDevice() = default;
    static void Callback(void* user, unsigned char* stream, int length);

    void ReadFeedback();
    void AssignSlots(const std::vector<AudioSource*>& playing, float unscaledDeltaTime);
    void PublishSnapshot();
    void Retain(const std::shared_ptr<AudioClip>& clip);

    uint32_t deviceId_ = 0;
    int sampleRate_ = 48000;
    Mixer mixer_;  ///< audio thread only
    TripleBuffer<MixSnapshot> snapshots_;
    TripleBuffer<MixFeedback> feedback_;
    std::array<Slot, kMaxVoices> slots_;
    std::vector<RetainedClip> retained_;
    uint32_t nextVoiceToken_ = 0;
    uint64_t sequence_ = 0;
    uint64_t mixedSequence_ = 0;
};

/// The SDL output device, or null after one warning when there is none.
std::unique_ptr<SdlAudioDevice> OpenSdlAudio();

/// Replaces the engine's null audio device with the SDL one. Without an output device:
/// one warning, the null device stays, and the game runs silently. True when installed.
template <class Engine>
bool InstallSdlAudio(Engine& engine) {
    std::unique_ptr<SdlAudioDevice> device = OpenSdlAudio();
    if (!device) return false;
    engine.Install(std::move(device));
    return true;
}

}  // namespace engine
