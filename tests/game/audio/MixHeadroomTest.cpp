// The game's loudest moments, mixed offline as the device mixes them: a late merge chain
// (a pop per merge, the thud under each big one) and the result screen's taps, all over
// the music at the game's full volume. No frame may pass -1 dBFS, and one merge pop on
// its own keeps the level it was made at.

#include "content/audio/GameClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 48000;  // the rate a mixer keeps its times by unless told otherwise
constexpr int kChunk = 512;
constexpr float kMinusOneDb = 0.8912509f;

struct Cue {
    double at;
    const char* field;
    size_t index;
};

const engine::AudioClip& ClipOf(const Cue& cue) {
    return *content::audio::GameClips().at(cue.field).at(cue.index);
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Each cue takes a slot of its own, as the audio manager's pool gives each one a source.
std::vector<float> MixCues(const std::vector<Cue>& cues, double seconds) {
    engine::MixSnapshot snapshot;
    engine::Mixer mixer;
    std::vector<float> out;
    size_t next = 0;
    uint32_t token = 1;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); frame += kChunk) {
        for (; next < cues.size() && cues[next].at * kRate <= frame; ++next) {
            const engine::AudioClip& clip = ClipOf(cues[next]);
            engine::MixVoice& v = snapshot.voices[next];
            v.samples = clip.data().data();
            v.frames = clip.sampleCount();
            v.channels = clip.channels();
            v.token = token++;
            v.step = static_cast<double>(clip.sampleRate()) / kRate;
            v.loop = cues[next].field == std::string("BGMClips");
        }
        ++snapshot.sequence;
        std::vector<float> chunk(2 * kChunk);
        mixer.Render(snapshot, chunk.data(), kChunk);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// A chain late in a game: merges 80 to 200 ms apart, the last five big enough for the thud.
std::vector<Cue> LateChain(double from) {
    const double gaps[] = {0.0, 0.12, 0.09, 0.15, 0.1, 0.2, 0.08, 0.14, 0.11, 0.18};
    std::vector<Cue> cues;
    double at = from;
    for (size_t i = 0; i < std::size(gaps); ++i) {
        at += gaps[i];
        cues.push_back({at, "MergePopClips", i % 3});
        if (i >= 5) cues.push_back({at, "dropBallClip", 0});
    }
    return cues;
}

TEST(MixHeadroom, ALateChainAndTheResultScreenStayUnderMinusOneDb) {
    std::vector<Cue> cues{{0.0, "BGMClips", 0}};
    for (const Cue& c : LateChain(0.5)) cues.push_back(c);
    // The last drop, the result screen's taps (double the reward, play again) and a new chain.
    for (const Cue& c : std::vector<Cue>{{2.0, "dropBallClip", 0},
                                         {2.3, "buttonClickClip", 0},
                                         {2.45, "buttonClickClip", 0},
                                         {2.5, "fillScClip", 0}})
        cues.push_back(c);
    for (const Cue& c : LateChain(2.6)) cues.push_back(c);
    const std::vector<float> mix = MixCues(cues, 4.5);
    EXPECT_LE(PeakOf(mix), kMinusOneDb);
}

TEST(MixHeadroom, OnePopKeepsItsLevelAloneAndOverTheMusic) {
    const Cue pop{0.2, "MergePopClips", 1};
    const float made = PeakOf(ClipOf(pop).data());
    EXPECT_NEAR(PeakOf(MixCues({pop}, 0.6)), made, 0.01f * made);
    // Over the music the pop is what is heard: the mix reaches at least the pop's own peak.
    const float overMusic = PeakOf(MixCues({{0.0, "BGMClips", 0}, pop}, 0.6));
    EXPECT_GE(overMusic, made);
    EXPECT_LE(overMusic, kMinusOneDb);
}

}  // namespace
