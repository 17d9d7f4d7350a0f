#pragma once
// The game's sound, synthesised once per run: two background loops, three merge pops, a
// drop thud, a button click, a fill tick and a bead clack.
//
// At boot, before the configuration data is read:
//   content::audio::RegisterAudioClips();   // "Audio/bgm_calm_1", "Audio/drop", ...
// content/data/audio_clips.json then names them by those paths.

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content::audio {

using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

/// Every clip, keyed by the audio configuration field that holds it ("BGMClips",
/// "MergePopClips", "dropBallClip", "buttonClickClip", "fillScClip", "beadsMoveClip").
/// Built on the first call, then kept for the run; the music's samples are synthesised on
/// the worker pool and arrive a moment later (AudioClip::ready).
const std::map<std::string, ClipList>& GameClips();

/// Registers every clip in the resource registry as "Audio/" + its name.
void RegisterAudioClips();

}  // namespace content::audio
