/*
 * Plays audio on five channels, each with its own volume that is multiplied by globalVolume.
 * Music, background sound and voice each have one fixed source, built by Init, so their playback
 * calls need Init to have run. One-shot sounds and PlayMS go through PlayPooled, which reuses
 * inactive child objects and starts a ReleaseRoutine to free them again. Settings live in fields;
 * the setters store a value and push it to the existing sources through the Apply methods.
 */
#include "Frame/02_Manager/08_Audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace VeskStudio::Frame::_02_Manager {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

namespace {

AudioSource* AddSource(GameObject* go, bool loop) {
    auto* source = go->AddComponent<AudioSource>();
    // Sources are created before they have a clip; sound starts on an explicit Play.
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

void SetVolume(const AudioManager::SourceList& list, float volume) {
    // Entries may refer to sources destroyed since they were listed, so each is tested first.
    for (const auto& source : list)
        if (source) source->volume = volume;
}

void SetMute(const AudioManager::SourceList& list, bool mute) {
    for (const auto& source : list)
        if (source) source->mute = mute;
}

}  // namespace

void AudioManager::Init() {
    ManagerBase<AudioManager>::Init();
    BuildControllers();
}

// Builds the fixed hierarchy under the manager. msController gets no source of its own: like
// sound2D and sound3D it is a pool parent, filled by TakeFreeObject.
void AudioManager::BuildControllers() {
    engine::Transform* root = transform();
    bgmController = GameObject::Create("BGMController", root);
    bgmAudioSource = AddSource(bgmController.Get(), true);
    soundController = GameObject::Create("SoundController", root);
    sound2D = GameObject::Create(soundPool2DName, soundController->transform());
    sound3D = GameObject::Create(soundPool3DName, soundController->transform());
    bgsController = GameObject::Create("BGSController", root);
    bgsAudioSource = AddSource(bgsController.Get(), true);
    msController = GameObject::Create("MSController", root);
    voiceController = GameObject::Create("VoiceController", root);
    voiceAudioSource = AddSource(voiceController.Get(), false);
}

// --- Music -------------------------------------------------------------------------------

void AudioManager::PlayBGM(AudioClip* clip, bool isLoop) {
    // A null clip leaves the current music playing.
    if (!clip) {
        engine::Log::Warning("Clip 资源为Null");
        return;
    }
    bgmAudioSource->SetClip(clip);
    bgmAudioSource->loop = isLoop;
    bgmAudioSource->Play();
}

void AudioManager::PlayBGMWithFade(AudioClip* clip, float fadeInDuration, float fadeOutDuration,
                                   float fadeIntargetVolume, float fadeOuttargetVolume,
                                   bool isLoop) {
    // Both calls set and start the same clip, then launch a fade each. The fade-in begins at once,
    // while the fade-out routine sleeps until near the clip's end.
    PlayBGMWithFade(clip, true, fadeInDuration, fadeIntargetVolume, isLoop);
    PlayBGMWithFade(clip, false, fadeOutDuration, fadeOuttargetVolume, isLoop);
}

void AudioManager::PlayBGMWithFade(AudioClip* clip, bool fadeIn, float duration, float targetVolume,
                                   bool isLoop) {
    PlayBGM(clip, isLoop);
    // The fade starts from silence. It drives the stored BgmVolume, not a separate gain, so the
    // target remains the channel's setting afterwards.
    SetBGMVolume(0.0f);
    StartRoutine(FadeBGMRoutine(bgmAudioSource, fadeIn, duration, targetVolume));
}

engine::Routine AudioManager::FadeBGMRoutine(Ref<AudioSource> source, bool fadeIn, float duration,
                                             float targetVolume) {
    if (!fadeIn) {
        AudioClip* clip = source ? source->clip() : nullptr;
        // Length in seconds: 441000 samples at 44100 per second is 10, so a 3 second fade-out
        // waits 7.
        float length =
            clip ? static_cast<float>(clip->sampleCount()) / static_cast<float>(clip->sampleRate())
                 : 0.0f;
        // A negative wait still lasts until the next frame.
        co_await engine::RealSeconds{length - duration};
    }
    float t = 0.0f;
    // Read after the wait, so a fade-out starts from whatever the volume is by then.
    const float startVol = BgmVolume;
    // The test also guards the division: a duration of zero or less skips the loop and leaves the
    // volume as it is.
    while (t < duration) {
        t += engine::Time::deltaTime();
        // Linear step: from 0 to 0.8 over 2 seconds, t 0.5 gives 0.2. The clamp makes the last
        // step land on the target even when t overshoots.
        SetBGMVolume(startVol + std::clamp(t / duration, 0.0f, 1.0f) * (targetVolume - startVol));
        co_await engine::NextFrame{};
    }
}

void AudioManager::PauseBGM() {
    bgmAudioSource->Pause();
}
void AudioManager::UnPauseBGM() {
    bgmAudioSource->UnPause();
}

void AudioManager::StopBGM() {
    bgmAudioSource->Stop();
    // Unlike PauseBGM, this drops the clip, so UnPauseBGM has nothing to resume.
    bgmAudioSource->SetClip(nullptr);
}

// --- One-shot sounds -----------------------------------------------------------------------

void AudioManager::PlaySound(AudioClip* soundClip) {
    // Null is ignored without a log entry here, unlike in the other one-shot calls.
    if (!soundClip) return;
    PlayPooled(soundClip, sound2D.Get(), soundClip2DName, sound2DAudiosourceList, SoundVolume,
               nullptr);
}

void AudioManager::Play3DSound(AudioClip* soundClip, GameObject* target) {
    if (!soundClip) {
        engine::Log::Warning("VeskFramewrok:要播放的SoundClip为null");
        return;
    }
    if (!target) {
        engine::Log::Warning("VeskFramewrok:要播放的位置(target)为null");
        return;
    }
    // The position is read once, so the sound does not follow a target that moves later.
    Play3DSound(soundClip, target->transform()->position());
}

void AudioManager::Play3DSound(AudioClip* soundClip, const glm::vec3& worldPosition) {
    if (!soundClip) {
        engine::Log::Warning("VeskFramewrok:要播放的SoundClip为null");
        return;
    }
    PlayPooled(soundClip, sound3D.Get(), soundClip3DName, sound3DAudiosourceList, SoundVolume,
               &worldPosition);
}

void AudioManager::PlayMS(AudioClip* clip) {
    if (!clip) {
        engine::Log::Warning("VeskFramework: 要播放的clip为null");
        return;
    }
    PlayPooled(clip, msController.Get(), msClipName, msAudiosourceList, MsVolume, nullptr);
}

// `localPosition` is given for 3D sounds only, which are also the only fully positioned ones.
void AudioManager::PlayPooled(AudioClip* clip, GameObject* poolParent,
                              const std::string& objectName, SourceList& list, float channelVolume,
                              const glm::vec3* localPosition) {
    // Null means the pool parent does not exist yet; TakeFreeObject has logged it.
    GameObject* go = TakeFreeObject(poolParent, objectName);
    if (!go) return;
    if (localPosition) go->transform()->SetLocalPosition(*localPosition);
    AudioSource* source = go->GetComponent<AudioSource>();
    // A newly created object has no source, while a reused one keeps the source from its first
    // use.
    if (!source) source = AddSource(go, false);
    source->SetClip(clip);
    if (localPosition) source->spatialBlend = 1.0f;
    Ref<AudioSource> ref(source);
    // Reused sources are already listed. The search keeps each one in once, and the list is what
    // later volume and mute changes reach.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
    // Set on every play, since a new source was not in the list when the setters last ran. Channel
    // 0.5 with global 0.8 gives 0.4.
    source->volume = channelVolume * globalVolume;
    // PlayMS sounds obey this flag too, matching ApplySoundMute.
    source->mute = soundisMute;
    source->Play();
    // This routine is what makes the object free again; without it each play would add another
    // child.
    StartRoutine(ReleaseRoutine(ref, go));
}

// An inactive child is free, an active one is in use. The pool grows when no child is free, and
// nothing here shrinks it.
GameObject* AudioManager::TakeFreeObject(GameObject* poolParent, const std::string& objectName) {
    if (!poolParent) {
        engine::Log::Error("AudioManager: Init has not run, no pool for '{}'", objectName);
        return nullptr;
    }
    engine::Transform* parent = poolParent->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeSelf()) continue;
        // Activated before returning, so another request in the same frame cannot take the same
        // object.
        child->SetActive(true);
        return child;
    }
    return GameObject::Create(objectName, parent);
}

engine::Routine AudioManager::ReleaseRoutine(Ref<AudioSource> source, Ref<GameObject> object) {
    co_await engine::Seconds{1.0f};
    while (source && source->time() > 0.0f) co_await engine::Seconds{1.0f};
    if (!object) co_return;
    // Deactivating returns the object to the pool for TakeFreeObject.
    object->SetActive(false);
    object->transform()->SetLocalPosition(glm::vec3(0.0f));
}

// --- Background sound and voice ------------------------------------------------------------

void AudioManager::PlayBGS(AudioClip* clip, bool loop) {
    // As with music, null leaves the current background sound alone.
    if (!clip) {
        engine::Log::Warning("VeskFramework: 要播放的clip为null");
        return;
    }
    bgsAudioSource->loop = loop;
    bgsAudioSource->SetClip(clip);
    bgsAudioSource->Play();
}

void AudioManager::PauseBGS() {
    bgsAudioSource->Pause();
}
void AudioManager::UnPauseBGS() {
    bgsAudioSource->UnPause();
}

void AudioManager::StopBGS() {
    bgsAudioSource->Stop();
    // Drops the clip as StopBGM does, whereas StopVoice keeps its clip.
    bgsAudioSource->SetClip(nullptr);
}

void AudioManager::PlayVoice(AudioClip* clip) {
    voiceAudioSource->SetClip(clip);
    voiceAudioSource->Play();
}

void AudioManager::StopVoice() {
    voiceAudioSource->Stop();
}

// --- Settings ------------------------------------------------------------------------------

void AudioManager::SetGlobalVolume(float value) {
    // An unchanged value skips the work. Otherwise all five channels are recomputed from their
    // stored settings, which stay untouched, so restoring the global value restores the earlier
    // balance.
    if (globalVolume == value) return;
    globalVolume = value;
    ApplyBgmVolume();
    ApplySoundVolume();
    ApplyBgsVolume();
    ApplyMsVolume();
    ApplyVoiceVolume();
}

// Also called every frame by FadeBGMRoutine, so a value set during a running fade is overwritten
// at its next step.
void AudioManager::SetBGMVolume(float value) {
    if (BgmVolume == value) return;
    BgmVolume = value;
    ApplyBgmVolume();
}

void AudioManager::SetSOUNDVolume(float value) {
    if (SoundVolume == value) return;
    SoundVolume = value;
    ApplySoundVolume();
}

void AudioManager::SetBGSVolume(float value) {
    if (BgsVolume == value) return;
    BgsVolume = value;
    ApplyBgsVolume();
}

void AudioManager::SetMSVolume(float value) {
    if (MsVolume == value) return;
    MsVolume = value;
    ApplyMsVolume();
}

void AudioManager::SetVOICEVolume(float value) {
    if (VoiceVolume == value) return;
    VoiceVolume = value;
    ApplyVoiceVolume();
}

// Covers music, background sound and voice; pooled sounds have their own flag, set by
// SetSoundIsMute.
void AudioManager::SetIsMute(bool value) {
    if (isMute == value) return;
    isMute = value;
    ApplyMute();
}

void AudioManager::SetSoundIsMute(bool value) {
    if (soundisMute == value) return;
    soundisMute = value;
    ApplySoundMute();
}

void AudioManager::ApplyBgmVolume() {
    // Before Init there is no source, so the setter changes just the field.
    if (bgmAudioSource) bgmAudioSource->volume = BgmVolume * globalVolume;
}

void AudioManager::ApplySoundVolume() {
    // Reaches sources that have been used at least once, including idle ones waiting in the pool.
    SetVolume(sound2DAudiosourceList, SoundVolume * globalVolume);
    SetVolume(sound3DAudiosourceList, SoundVolume * globalVolume);
}

void AudioManager::ApplyBgsVolume() {
    if (bgsAudioSource) bgsAudioSource->volume = BgsVolume * globalVolume;
}

void AudioManager::ApplyMsVolume() {
    SetVolume(msAudiosourceList, MsVolume * globalVolume);
}

void AudioManager::ApplyVoiceVolume() {
    if (voiceAudioSource) voiceAudioSource->volume = VoiceVolume * globalVolume;
}

void AudioManager::ApplyMute() {
    // Get may yield null for a source not built yet, hence the test in the loop.
    for (AudioSource* source : {bgmAudioSource.Get(), bgsAudioSource.Get(), voiceAudioSource.Get()})
        if (source) source->mute = isMute;
}

// One flag mutes three pools: 2D, 3D and the PlayMS list, although the last has its own volume.
void AudioManager::ApplySoundMute() {
    SetMute(sound2DAudiosourceList, soundisMute);
    SetMute(sound3DAudiosourceList, soundisMute);
    SetMute(msAudiosourceList, soundisMute);
}

}  // namespace VeskStudio::Frame::_02_Manager
