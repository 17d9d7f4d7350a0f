#pragma once
// AudioManager: the framework's one place where sound is played. Music (BGM), looping
// background sound (BGS) and voice each have one source; one-shot sounds (2D, 3D and the
// MS channel) come from pools of scene objects under the manager that return to their
// pool about a second after their clip ends.
//
// Channel volumes are multiplied by the global volume. Write settings through the
// setters: a different value is stored and re-applied to the sources at once, the same
// value touches nothing.

#include "Frame/02_Manager/ManagerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class AudioManager : public ManagerBase<AudioManager> {
  public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    engine::Ref<engine::AudioSource> bgmAudioSource;
    engine::Ref<engine::AudioSource> bgsAudioSource;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    engine::Ref<engine::GameObject> bgmController;
    engine::Ref<engine::GameObject> soundController;
    engine::Ref<engine::GameObject> sound2D;
    SourceList sound2DAudiosourceList;
    engine::Ref<engine::GameObject> sound3D;
    SourceList sound3DAudiosourceList;
    engine::Ref<engine::GameObject> bgsController;
    engine::Ref<engine::GameObject> msController;
    SourceList msAudiosourceList;
    engine::Ref<engine::GameObject> voiceController;
    std::string soundPool2DName = "soundPool2D";
    std::string soundClip2DName = "soundClip2D";
    std::string soundPool3DName = "soundPool3D";
    std::string soundClip3DName = "soundClip3D";
    std::string msClipName = "msClip";
    // Read these freely; write them through the setters below.
    float globalVolume = 1.0f;
    float BgmVolume = 1.0f;
    float SoundVolume = 1.0f;
    float BgsVolume = 1.0f;
    float MsVolume = 1.0f;
    float VoiceVolume = 1.0f;
    bool isMute = false;
    bool soundisMute = false;

    /// Publishes Instance, then builds the controllers and pool parents under this object.
    void Init() override;

    engine::AudioSource* BgmAudioSource() const { return bgmAudioSource.Get(); }

    // Music.
    void PlayBGM(engine::AudioClip* clip, bool isLoop);
    /// Fades in from 0 to `fadeIntargetVolume` at once; `fadeOutDuration` seconds before the
    /// clip ends, fades from the current volume to `fadeOuttargetVolume`.
    void PlayBGMWithFade(engine::AudioClip* clip, float fadeInDuration, float fadeOutDuration,
                         float fadeIntargetVolume, float fadeOuttargetVolume, bool isLoop);
    void PauseBGM();
    void UnPauseBGM();
    /// Also clears the clip, so a later UnPauseBGM plays nothing.
    void StopBGM();

    // One-shot sounds from the pools.
    /// A null clip is ignored without a log line.
    void PlaySound(engine::AudioClip* soundClip);
    void Play3DSound(engine::AudioClip* soundClip, engine::GameObject* target);
    void Play3DSound(engine::AudioClip* soundClip, const glm::vec3& worldPosition);
    void PlayMS(engine::AudioClip* clip);

    // Background sound and voice.
    void PlayBGS(engine::AudioClip* clip, bool loop);
    void PauseBGS();
    void UnPauseBGS();
    void StopBGS();
    void PlayVoice(engine::AudioClip* clip);
    void StopVoice();

    // Settings.
    float GlobalVolume() const { return globalVolume; }
    void SetGlobalVolume(float value);
    float BGMVolume() const { return BgmVolume; }
    void SetBGMVolume(float value);
    float SOUNDVolume() const { return SoundVolume; }
    void SetSOUNDVolume(float value);
    float BGSVolume() const { return BgsVolume; }
    void SetBGSVolume(float value);
    float MSVolume() const { return MsVolume; }
    void SetMSVolume(float value);
    float VOICEVolume() const { return VoiceVolume; }
    void SetVOICEVolume(float value);
    bool IsMute() const { return isMute; }
    void SetIsMute(bool value);
    bool SoundIsMute() const { return soundisMute; }
    void SetSoundIsMute(bool value);

  private:
    void BuildControllers();
    void PlayBGMWithFade(engine::AudioClip* clip, bool fadeIn, float duration, float targetVolume,
                         bool isLoop);
    void PlayPooled(engine::AudioClip* clip, engine::GameObject* poolParent,
                    const std::string& objectName, SourceList& list, float channelVolume,
                    const glm::vec3* localPosition);
    engine::GameObject* TakeFreeObject(engine::GameObject* poolParent,
                                       const std::string& objectName);
    engine::Routine ReleaseRoutine(engine::Ref<engine::AudioSource> source,
                                   engine::Ref<engine::GameObject> object);
    engine::Routine FadeBGMRoutine(engine::Ref<engine::AudioSource> source, bool fadeIn,
                                   float duration, float targetVolume);

    void ApplyBgmVolume();
    void ApplySoundVolume();
    void ApplyBgsVolume();
    void ApplyMsVolume();
    void ApplyVoiceVolume();
    void ApplyMute();
    void ApplySoundMute();
};

}  // namespace VeskStudio::Frame::_02_Manager
