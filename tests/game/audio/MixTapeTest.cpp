// A few seconds of the game's sound as the mixer plays it — music under a drop, three
// merge pops, a click, a fill tick and a bead clack — written as a WAV to listen to, with
// its levels checked: loud enough to hear, never clipping.

#include "content/audio/GameClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr int kRate = 44100;
// Frames per render call. Four seconds are 176400 frames, which is no multiple of 512, so the loop
// renders 345 chunks and the tape ends up 176640 frames long.
constexpr int kChunk = 512;

// Start time in seconds, the clip by field and index, and its gain. The list must be sorted by
// time, because the loop looks at the next cue alone and a late one would hold back those behind
// it.
struct Cue {
    double at;
    const char* field;
    size_t index;
    float gain;
};

TEST(MixTape, TheGamesSoundMixesCleanly) {
    const auto& clips = content::audio::GameClips();
    const Cue cues[] = {{0.0, "BGMClips", 0, 0.6f},      {0.5, "dropBallClip", 0, 1.0f},
                        {1.0, "MergePopClips", 0, 1.0f}, {1.35, "MergePopClips", 1, 1.0f},
                        {1.7, "MergePopClips", 2, 1.0f}, {2.4, "buttonClickClip", 0, 1.0f},
                        {2.9, "fillScClip", 0, 1.0f},    {3.3, "beadsMoveClip", 0, 1.0f}};
    engine::MixSnapshot snapshot;
    engine::Mixer mixer;
    std::vector<float> out;
    const int total = kRate * 4;
    size_t next = 0;
    uint32_t token = 1;
    for (int frame = 0; frame < total; frame += kChunk) {
        while (next < std::size(cues) && cues[next].at * kRate <= frame) {
            const Cue& cue = cues[next];
            const engine::AudioClip& clip = *clips.at(cue.field).at(cue.index);
            engine::MixVoice& v = snapshot.voices[next];
            v.samples = clip.data().data();
            v.frames = clip.sampleCount();
            v.channels = clip.channels();
            v.token = token++;
            v.step = static_cast<double>(clip.sampleRate()) / kRate;
            v.gainLeft = v.gainRight = cue.gain;
            v.loop = cue.field == std::string("BGMClips");
            ++next;
        }
        ++snapshot.sequence;
        std::vector<float> chunk(kChunk * 2, 0.0f);
        mixer.Render(snapshot, chunk.data(), kChunk);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    double sum = 0.0;
    float peak = 0.0f;
    for (float s : out) {
        peak = std::max(peak, std::abs(s));
        sum += static_cast<double>(s) * s;
    }
    double rmsDb = 10.0 * std::log10(sum / static_cast<double>(out.size()));
    EXPECT_LT(peak, 0.98f) << "no cue may clip, even on top of the music";
    EXPECT_GT(peak, 0.2f);
    EXPECT_GT(rmsDb, -30.0);
    EXPECT_LT(rmsDb, -10.0);

    auto tape = engine::AudioClip::Create("mix-tape", out, 2, kRate);
    ASSERT_TRUE(tape);
    std::filesystem::create_directories(std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "audio");
    EXPECT_TRUE(engine::WriteWav(
        std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "audio" / "mix-tape.wav", *tape));
}

}  // namespace
