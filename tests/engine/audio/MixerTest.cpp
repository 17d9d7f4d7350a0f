#include "AudioTestClips.h"

#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using engine::AudioClip;
using engine::Mixer;
using engine::MixSnapshot;
using engine::MixVoice;

// The voice points straight into the clip's samples, so the clip must outlive every Render that
// uses it. The token identifies one playback: the same token carries on, a new one restarts. The
// step is how many clip frames pass per output frame.
MixVoice VoiceOf(const AudioClip& clip, uint32_t token, float gain = 1.0f, bool loop = false,
                 double step = 1.0) {
    MixVoice v;
    v.samples = clip.data().data();
    v.frames = clip.sampleCount();
    v.channels = clip.channels();
    v.token = token;
    v.step = step;
    v.gainLeft = gain;
    v.gainRight = gain;
    v.loop = loop;
    return v;
}

std::vector<float> Render(Mixer& mixer, const MixSnapshot& snapshot, int frames) {
    // Prefilled with 99 so that any sample the mixer fails to write stands out, even where silence
    // is expected.
    std::vector<float> out(static_cast<size_t>(2 * frames), 99.0f);
    mixer.Render(snapshot, out.data(), frames);
    return out;
}

TEST(Mixer, TwoVoicesSum) {
    auto a = audiotest::Sine(4800, 10, 0.3f);
    auto b = audiotest::Sine(4800, 23, 0.2f);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*a, 1);
    // Slots 0 and 5 leave a gap, so used slots need not be adjacent.
    snap.voices[5] = VoiceOf(*b, 2);
    Mixer mixer;
    std::vector<float> out = Render(mixer, snap, 512);
    // Skips the fade-in, during which the output is below the plain sum. The sum peaks at 0.5 at
    // most, where soft clipping changes nothing.
    for (int i = Mixer::kEdgeFrames; i < 512; ++i) {
        float expected = a->data()[i] + b->data()[i];
        ASSERT_FLOAT_EQ(out[2 * i], expected) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], expected) << i;
    }
}

TEST(Mixer, GainsScaleEachEar) {
    auto clip = audiotest::Level(1.0f, 0.5f, 48000);
    struct Case {
        float left, right;
    };
    for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{1.0f, 0.25f}}) {
        MixSnapshot snap;
        snap.voices[0] = VoiceOf(*clip, 1);
        snap.voices[0].gainLeft = c.left;
        snap.voices[0].gainRight = c.right;
        Mixer mixer;
        std::vector<float> out = Render(mixer, snap, 128);
        // Indices 200 and 201 are the left and right samples of frame 100, past the fade-in.
        EXPECT_FLOAT_EQ(out[200], 0.5f * c.left);
        EXPECT_FLOAT_EQ(out[201], 0.5f * c.right);
    }
}

// The offset counts samples, not frames, so callers double a frame number. The comparison is
// exact: a faint remainder is not silence.
bool Silent(const std::vector<float>& v, size_t from = 0) {
    return std::all_of(v.begin() + static_cast<std::ptrdiff_t>(from), v.end(),
                       [](float x) { return x == 0.0f; });
}

TEST(Mixer, EmptySnapshotIsSilent) {
    Mixer mixer;
    EXPECT_TRUE(Silent(Render(mixer, MixSnapshot{}, 256)));
}

// Starting and stopping mid-waveform never jumps: both edges are short linear fades.
TEST(Mixer, StartFadesInAndStopFadesOutThenSilence) {
    auto clip = audiotest::Level(1.0f, 0.5f, 48000);
    MixSnapshot snap;
    snap.voices[3] = VoiceOf(*clip, 1);
    Mixer mixer;
    std::vector<float> out = Render(mixer, snap, 256);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Half the level at frame 32 means a fade of 64 frames; this index has to change if
    // kEdgeFrames does.
    EXPECT_FLOAT_EQ(out[2 * 32], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * Mixer::kEdgeFrames], 0.5f);
    snap.voices[3] = {};  // the main thread stopped it
    out = Render(mixer, snap, 256);
    // The fade-out starts from the level last heard, so the first frame is still close to 0.5.
    EXPECT_NEAR(out[0], 0.5f, 0.01f);
    for (int i = 1; i < Mixer::kEdgeFrames; ++i) EXPECT_LT(out[2 * i], out[2 * i - 2]);
    // Sample 2 * 64 - 2 = 126 is the left side of frame 63, the last of the fade, which has
    // already reached zero.
    EXPECT_TRUE(Silent(out, 2 * Mixer::kEdgeFrames - 2));
    EXPECT_TRUE(Silent(Render(mixer, snap, 256)));
}

TEST(Mixer, OneShotEndsInSilenceAndReportsFinished) {
    auto clip = audiotest::Level(0.01f, 0.25f, 48000);  // 480 frames
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*clip, 7);
    Mixer mixer;
    // One call runs past the clip's 480 frames, so the end falls in the middle of a buffer.
    std::vector<float> out = Render(mixer, snap, 1024);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 600], 0.0f);
    engine::MixFeedback fb;
    // The sequence number passed in comes back in the feedback, beside the token of the playback
    // it describes.
    mixer.WriteFeedback(3, fb);
    EXPECT_EQ(fb.sequence, 3u);
    EXPECT_EQ(fb.voices[0].token, 7u);
    EXPECT_TRUE(fb.voices[0].finished);
    out = Render(mixer, snap, 256);  // the same token does not restart it
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(Mixer, NewTokenRestartsAtItsStartFrame) {
    auto clip = audiotest::Sine(4800, 10, 0.5f);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*clip, 1);
    Mixer mixer;
    Render(mixer, snap, 300);
    // Same slot and clip; the new token alone marks this as a fresh playback, which makes the
    // mixer honour startFrame.
    snap.voices[0].token = 2;
    snap.voices[0].startFrame = 1000;
    std::vector<float> out = Render(mixer, snap, 200);
    EXPECT_FLOAT_EQ(out[2 * 100], clip->data()[1100]);  // past both edge fades
    engine::MixFeedback fb;
    mixer.WriteFeedback(1, fb);
    EXPECT_EQ(fb.voices[0].token, 2u);
    // Started at 1000 and rendered 200 frames at step 1, so the position is 1200, counted in clip
    // frames.
    EXPECT_DOUBLE_EQ(fb.voices[0].frame, 1200.0);
}

// A looping clip of whole periods must come out as one unbroken sine, at the clip's own
// rate and resampled, with no gap or jump where the end meets the start.
TEST(Mixer, LoopIsSeamless) {
    // 4800 / 12 = 400 frames per period, a whole number of periods, so the clip's end meets its
    // start in phase.
    const int frames = 4800, cycles = 12;
    const float amplitude = 0.5f;
    struct Case {
        int clipRate;
        double step;
    };
    // The step is the clip rate over an output rate of 48000: a 44100 clip advances 0.91875 of a
    // frame per output frame.
    for (Case c :
         {Case{48000, 1.0}, Case{44100, 44100.0 / 48000.0}, Case{22050, 22050.0 / 48000.0}}) {
        auto clip = audiotest::Sine(frames, cycles, amplitude, c.clipRate);
        MixSnapshot snap;
        snap.voices[0] = VoiceOf(*clip, 1, 1.0f, true, c.step);
        Mixer mixer;
        std::vector<float> left;
        for (int buffer = 0; buffer < 40; ++buffer) {  // more than two full loops
            // The same mixer renders every buffer, so a jump between two buffers would show up as
            // well as one at the loop point.
            std::vector<float> out = Render(mixer, snap, 512);
            for (int i = 0; i < 512; ++i) left.push_back(out[2 * i]);
        }
        // Phase gained per output frame. At step 1 it is 2 pi / 400, about 0.0157 radians.
        const double phaseStep = 2.0 * std::numbers::pi * cycles / frames * c.step;
        // Linear interpolation of a sine sampled this finely is within 0.1 % of it.
        float worst = 0.0f;
        for (size_t i = Mixer::kEdgeFrames; i < left.size(); ++i) {
            float expected =
                amplitude * static_cast<float>(std::sin(phaseStep * static_cast<double>(i)));
            // Only the largest error is kept, so a broken loop gives one failure per rate and not
            // thousands.
            worst = std::max(worst, std::fabs(left[i] - expected));
        }
        EXPECT_LT(worst, 1e-3f) << "clip rate " << c.clipRate;
    }
}

TEST(Mixer, GainChangeRampsInsteadOfJumping) {
    auto clip = audiotest::Level(1.0f, 0.5f, 48000);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*clip, 1, 1.0f);
    Mixer mixer;
    // Gets the fade-in over with, so the next buffer starts from a settled gain of 1.
    Render(mixer, snap, 256);
    // The token stays the same, so this is a gain change on a running voice and not a stop.
    snap.voices[0].gainLeft = snap.voices[0].gainRight = 0.0f;
    std::vector<float> out = Render(mixer, snap, 256);
    // Spread over 256 frames, a drop of 0.5 is about 0.002 per frame. The limit of 0.0025 leaves a
    // little room, while a sudden jump would be 0.5.
    for (int i = 1; i < 256; ++i) EXPECT_LE(std::fabs(out[2 * i] - out[2 * i - 2]), 0.5f / 200);
    EXPECT_NEAR(out[2 * 255], 0.0f, 1e-6f);
}

TEST(Mixer, LoudSumIsLimitedToTheCeiling) {
    auto clip = audiotest::Level(0.1f, 0.9f, 48000);
    MixSnapshot snap;
    for (uint32_t i = 0; i < 8; ++i) snap.voices[i] = VoiceOf(*clip, i + 1);
    Mixer mixer;
    std::vector<float> out = Render(mixer, snap, 512);
    for (float v : out) ASSERT_LE(std::fabs(v), Mixer::kCeiling);
    // Held at the ceiling rather than squashed below it.
    for (size_t i = 2 * Mixer::kEdgeFrames; i < out.size(); ++i)
        ASSERT_NEAR(out[i], Mixer::kCeiling, 1e-4f) << i;
}

// After a loud moment the limiter lets go within its release, and a quiet sound comes out
// exactly as mixed again.
TEST(Mixer, LimiterLetsGoAfterTheLoudMoment) {
    auto loud = audiotest::Level(0.05f, 0.9f, 48000);
    auto quiet = audiotest::Level(2.0f, 0.2f, 48000);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*loud, 1);
    snap.voices[1] = VoiceOf(*loud, 2);
    Mixer mixer;
    Render(mixer, snap, 2400);
    EXPECT_LT(mixer.limiterGain(), 0.6f);
    snap.voices[0] = {};
    snap.voices[1] = {};
    snap.voices[2] = VoiceOf(*quiet, 3);
    for (int i = 0; i < 40; ++i) Render(mixer, snap, 1200);  // a second
    EXPECT_GT(mixer.limiterGain(), 0.999f);
    std::vector<float> out = Render(mixer, snap, 256);
    EXPECT_NEAR(out[100], 0.2f, 1e-3f);
}

// A cue played again while the last one still sounds: the newer one at its level, the
// older one lowered, so the two do not add up.
TEST(Mixer, NewerCueLowersTheOlderOne) {
    auto clip = audiotest::Level(2.0f, 0.3f, 48000);
    MixSnapshot snap;
    Mixer mixer;
    // Five plays 100 ms apart; after each, the newest is at its level and every older one
    // is lowered once more per newer play, never below the floor.
    const float expected[] = {0.3f, 0.3f * 1.5f, 0.3f * 1.75f, 0.3f * 1.875f, 0.3f * 2.0f};
    for (uint32_t play = 0; play < 5; ++play) {
        snap.voices[play] = VoiceOf(*clip, play + 1);
        for (int i = 0; i < 9; ++i) Render(mixer, snap, 480);
        std::vector<float> out = Render(mixer, snap, 480);
        EXPECT_NEAR(out[200], expected[play], 1e-4f) << play;
    }
    EXPECT_FLOAT_EQ(Mixer::kOlderCueGain, 0.5f);
    EXPECT_FLOAT_EQ(Mixer::kQuietestOlderCue, 0.125f);
}

// Sounds started together are one cue in layers (a pop with a thud under it): none
// lowers another.
TEST(Mixer, CuesStartedTogetherKeepTheirLevels) {
    auto clip = audiotest::Level(1.0f, 0.3f, 48000);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*clip, 1);
    Mixer mixer;
    Render(mixer, snap, 480);  // 10 ms: within one cue's layers
    snap.voices[1] = VoiceOf(*clip, 2);
    for (int i = 0; i < 4; ++i) Render(mixer, snap, 480);
    std::vector<float> out = Render(mixer, snap, 480);
    EXPECT_NEAR(out[200], 0.6f, 1e-4f);
}

// The music (a looping voice) dips under a loud cue and comes back once it is over; a
// quiet cue leaves it alone.
TEST(Mixer, BedDipsUnderALoudCueAndComesBack) {
    auto bed = audiotest::Level(1.0f, 0.3f, 48000);
    auto loudCue = audiotest::Level(0.2f, 0.55f, 48000);
    auto quietCue = audiotest::Level(0.2f, 0.1f, 48000);
    struct Case {
        const AudioClip* cue;
        float bedDuring;
    };
    for (Case c :
         {Case{loudCue.get(), 0.3f * (1.0f - Mixer::kBedDuckDepth)}, Case{quietCue.get(), 0.3f}}) {
        MixSnapshot snap;
        snap.voices[0] = VoiceOf(*bed, 1, 1.0f, true);
        Mixer mixer;
        Render(mixer, snap, 480);
        snap.voices[1] = VoiceOf(*c.cue, 2);
        Render(mixer, snap, 2400);
        std::vector<float> out = Render(mixer, snap, 480);
        const float cueLevel = c.cue->data()[0];
        EXPECT_NEAR(out[200], cueLevel + c.bedDuring, 2e-3f) << cueLevel;
        for (int i = 0; i < 100; ++i) Render(mixer, snap, 480);  // the cue ended a second ago
        out = Render(mixer, snap, 480);
        EXPECT_NEAR(out[200], 0.3f, 2e-3f) << cueLevel;
    }
}

TEST(Mixer, StereoClipKeepsItsChannels) {
    std::vector<float> samples;
    // Samples alternate left and right, so the 200 values make 100 frames.
    for (int i = 0; i < 100; ++i) samples.insert(samples.end(), {0.1f, -0.2f});
    auto clip = AudioClip::Create("stereo", std::move(samples), 2, 48000);
    MixSnapshot snap;
    snap.voices[0] = VoiceOf(*clip, 1);
    Mixer mixer;
    std::vector<float> out = Render(mixer, snap, 100);
    // Sample 160 is frame 80, after the 64-frame fade-in and before the clip's end at 100. The
    // different signs would expose swapped or blended channels.
    EXPECT_FLOAT_EQ(out[160], 0.1f);
    EXPECT_FLOAT_EQ(out[161], -0.2f);
}

// Every rate ratio must end exactly at the clip's end without reading past it (the address
// sanitizer watches the reads); stereo and mono take different paths.
TEST(Mixer, ResampledVoicesStopAtTheirEnd) {
    for (int channels : {1, 2}) {
        for (double step : {22050.0 / 48000.0, 44100.0 / 48000.0, 1.0, 1.7}) {
            std::vector<float> samples(static_cast<size_t>(1000 * channels), 0.25f);
            auto clip = AudioClip::Create("c", std::move(samples), channels, 48000);
            MixSnapshot snap;
            snap.voices[0] = VoiceOf(*clip, 1, 1.0f, false, step);
            Mixer mixer;
            const int frames = static_cast<int>(1000 / step);
            std::vector<float> out = Render(mixer, snap, frames + 50);
            EXPECT_FLOAT_EQ(out[2 * (frames / 2)], 0.25f) << channels << " " << step;
            EXPECT_FLOAT_EQ(out[2 * (frames + 10)], 0.0f) << channels << " " << step;
            engine::MixFeedback fb;
            mixer.WriteFeedback(1, fb);
            EXPECT_TRUE(fb.voices[0].finished) << channels << " " << step;
        }
    }
}

}  // namespace
