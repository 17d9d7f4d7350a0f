/*
 * Writes a 44-byte header and then the samples in one forward pass. All sizes are computed before
 * the first write, so the header is never patched afterwards.
 */
#include "engine/audio/WavFile.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// Lowest byte first whatever the host's byte order: 0xAC44 in 2 bytes goes out as 44 AC.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, float seconds) {
    int64_t frames = clip.sampleCount();
    if (seconds >= 0.0f)
        frames = std::min(frames, static_cast<int64_t>(std::lround(seconds * clip.sampleRate())));
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * channels * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file, so it is the other 36 header bytes plus
    // the data.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, channels, 2);
    Put(out, static_cast<uint32_t>(clip.sampleRate()), 4);
    Put(out, static_cast<uint32_t>(clip.sampleRate()) * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    const auto& data = clip.data();
    for (int64_t i = 0; i < frames * static_cast<int64_t>(channels); ++i) {
        // Without the clamp, 1.5 would scale to 49151 and wrap to a negative 16-bit sample.
        float v = std::clamp(data[static_cast<size_t>(i)], -1.0f, 1.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(std::lround(v * 32767.0f))), 2);
    }
    if (!out) {
        Log::Error("WriteWav: cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
