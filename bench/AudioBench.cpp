// Audio mixer cost: one device callback buffer (512 stereo frames at 48 kHz, 10.7 ms of
// sound) with 32 voices playing, resampled from 44.1 kHz the way the game's cues are.

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Builds a mono sine clip of `seconds * rate` samples: 2 s at 44100 Hz gives 88200.
std::shared_ptr<engine::AudioClip> Tone(float hz, int rate, float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.05f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return engine::AudioClip::Create("tone", std::move(s), 1, rate);
}

void BM_Mix32Voices512Frames(benchmark::State& state) {
    // Source frames per output frame: 44100 / 48000 = 0.91875, while 48000 gives exactly 1, the
    // case without a rate change.
    const double step = static_cast<double>(state.range(0)) / 48000.0;
    // Keeps the clips alive for the whole run, since the snapshot's voices hold only raw pointers
    // into their sample data.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    engine::MixSnapshot snapshot;
    for (int i = 0; i < 32; ++i) {
        clips.push_back(
            Tone(200.0f + 37.0f * static_cast<float>(i), static_cast<int>(state.range(0)), 2.0f));
        engine::MixVoice& v = snapshot.voices[static_cast<size_t>(i)];
        v.samples = clips.back()->data().data();
        v.frames = clips.back()->sampleCount();
        v.token = static_cast<uint32_t>(i + 1);
        v.step = step;
        v.gainLeft = 0.8f;
        v.gainRight = 0.6f;
        // A clip covers 96000 output frames, or 187.5 buffers, so it has to loop to sound through
        // a longer run.
        v.loop = true;
    }
    engine::Mixer mixer;
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        mixer.Render(snapshot, out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts one item per voice and frame: 32 * 512 = 16384 per buffer.
    state.SetItemsProcessed(state.iterations() * 32 * 512);
}
BENCHMARK(BM_Mix32Voices512Frames)->Arg(44100)->Arg(48000)->Unit(benchmark::kMicrosecond);

}  // namespace
