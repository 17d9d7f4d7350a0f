/*
 * Looks up the clip configuration on each call and hands the chosen clip to the audio manager, so
 * nothing is cached and a cue works as soon as both exist.
 */
#include "Scripts/GameSounds.h"

#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/So/AudioClipConfigSo.h"
#include "engine/app/Engine.h"

using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::ConfigManager;

namespace {

const AudioClipConfigSo* Clips() {
    return ConfigManager::Instance ? ConfigManager::Instance->AudioClipConfig : nullptr;
}

void Play(engine::AudioClip* clip) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip);
}

}  // namespace

namespace GameSounds {

void PlayButtonClick() {
    if (const AudioClipConfigSo* clips = Clips()) Play(clips->buttonClickClip);
}

void PlayFillSc() {
    if (const AudioClipConfigSo* clips = Clips()) Play(clips->fillScClip);
}

void PlayDropBall() {
    if (const AudioClipConfigSo* clips = Clips()) Play(clips->dropBallClip);
}

void PlayBeadsMove() {
    if (const AudioClipConfigSo* clips = Clips()) Play(clips->beadsMoveClip);
}

void PlayRandomMergePop() {
    const AudioClipConfigSo* clips = Clips();
    // An empty list returns before the draw, leaving the random sequence untouched.
    if (!clips || clips->MergePopClips.empty()) return;
    const int n = static_cast<int>(clips->MergePopClips.size());
    // Relies on n being an exclusive bound: 4 clips give 0 to 3. The generator is the one
    // BoardSnapshotter saves, so each pop moves its sequence on.
    Play(clips->MergePopClips[static_cast<size_t>(engine::Engine::Current().random().Range(0, n))]);
}

void PlayBigMerge() {
    if (const AudioClipConfigSo* clips = Clips()) Play(clips->dropBallClip);
}

}  // namespace GameSounds
