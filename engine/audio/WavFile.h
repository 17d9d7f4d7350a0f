#pragma once
// WAV export, so people can listen to what the game synthesises.

#include <filesystem>

namespace engine {

class AudioClip;

/// Writes up to `seconds` of `clip` (all of it when negative) as 16-bit PCM WAV.
/// False with a log line when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, float seconds = -1.0f);

}  // namespace engine
