/*
 * Renders a looping piece from a MusicStyle: a seeded random walk picks plucked melody notes, and
 * the chord list drives pads and bass. NoteCache renders a pitch the first time it is asked for,
 * and the parts are then mixed with AddWrapped, so tails running past the end land on the
 * beginning. The melody has its own bus because it alone gets the echo; harmony is added to the
 * mix after that, and normalising comes last. The same style gives the same tune, since its seed
 * is the source of the random choices.
 */
#include "content/audio/MusicLoop.h"

#include "content/audio/SynthRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

namespace content::audio {

namespace {

constexpr int R = kMusicRate;
constexpr int kDegrees = 10;  // two octaves of the five-note scale

// A sine by rotation: sin(n w) for n = 0, 1, 2, ...
class Phasor {
  public:
    explicit Phasor(double w) : cw_(std::cos(w)), sw_(std::sin(w)) {}
    double Next() {
        const double v = s_;
        // Both new values need the old pair, hence the temporary. Next returns the value before
        // turning, so the first one is 0 and the wave starts without a step.
        const double c = c_ * cw_ - s_ * sw_;
        s_ = s_ * cw_ + c_ * sw_;
        c_ = c;
        return v;
    }

  private:
    double cw_, sw_, c_ = 1.0, s_ = 0.0;
};

float Hz(int midi) {
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Samples Pluck(int midi) {
    const float f = Hz(midi);
    Samples s = Silence(2.2f, R);
    AddPartial(s, R, 0.0f, {f, 1.0f, 0.55f, 0.004f});
    AddPartial(s, R, 0.0f, {2.0f * f, 0.22f, 0.18f, 0.004f});
    AddPartial(s, R, 0.0f, {3.006f * f, 0.08f, 0.07f, 0.003f});
    // Brings the tail down to 0, so cutting the note at the end of its buffer makes no click.
    FadeOut(s, R, 0.05f);
    return s;
}

// Two slightly detuned sines and a quiet octave, swelling in and out: slow enough that the
// chord changes blend. Phasors, not a sine call per sample: this runs at every boot.
Samples Pad(int midi, float hold) {
    // The release lies beyond `hold`. With hold equal to one bar, a pad fades out while the next
    // bar's pad swells in.
    const float attack = 0.9f, release = 1.4f;
    Samples s = Silence(hold + release, R);
    const double w = 2.0 * std::numbers::pi * Hz(midi) / R;
    // The detuned pair drifts in and out of phase: at 440 Hz they are about 0.53 Hz apart, one
    // slow beat in roughly 1.9 s.
    Phasor a(w), b(w * 1.0012), octave(w * 1.9994);
    const auto attackEnd = static_cast<size_t>(attack * R), holdEnd = static_cast<size_t>(hold * R);
    float* y = s.data();
    for (size_t i = 0; i < s.size(); ++i) {
        float env = 1.0f;
        if (i < attackEnd)
            env = 0.5f -
                  0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / attackEnd);
        else if (i > holdEnd)
            env = 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> *
                                         static_cast<float>(i - holdEnd) / (release * R));
        // 2.25 is the sum of the three levels (1 + 1 + 0.25), so the pad stays within -1 to 1.
        y[i] = env * static_cast<float>(a.Next() + b.Next() + 0.25 * octave.Next()) / 2.25f;
    }
    return s;
}

Samples Bass(int midi) {
    const float f = Hz(midi);
    Samples s = Silence(3.0f, R);
    AddPartial(s, R, 0.0f, {f, 1.0f, 0.8f, 0.02f});
    AddPartial(s, R, 0.0f, {2.0f * f, 0.3f, 0.3f, 0.02f});
    FadeOut(s, R, 0.1f);
    return s;
}

// Keeps rendered notes by pitch for the length of one render. The returned references stay valid
// while more notes are added, because std::map does not move its elements. Pads share one hold
// time and so have equal lengths.
class NoteCache {
  public:
    explicit NoteCache(float padHold) : padHold_(padHold) {}
    const Samples& pluck(int midi) {
        return Get(plucks_, midi, [&] { return Pluck(midi); });
    }
    const Samples& pad(int midi) {
        return Get(pads_, midi, [&] { return Pad(midi, padHold_); });
    }
    const Samples& bass(int midi) {
        return Get(basses_, midi, [&] { return Bass(midi); });
    }

  private:
    template <class F>
    static const Samples& Get(std::map<int, Samples>& m, int midi, F make) {
        auto it = m.find(midi);
        if (it == m.end()) it = m.emplace(midi, make()).first;
        return it->second;
    }
    float padHold_;
    std::map<int, Samples> plucks_, pads_, basses_;
};

int PitchClass(int semitones) {
    // C++ keeps the sign in %, so -3 % 12 is -3; adding 12 and reducing again gives 9.
    return ((semitones % 12) + 12) % 12;
}

int DegreeToSemitones(const MusicStyle& style, int degree) {
    // Five degrees make an octave. With the scale {0, 2, 4, 7, 9}, degree 7 is 12 + 4 = 16
    // semitones. The degree must not be negative.
    return 12 * (degree / 5) + style.scale[static_cast<size_t>(degree % 5)];
}

// The scale degree nearest to `degree` that belongs to the chord, so each bar opens on a
// chord tone.
int NearestChordDegree(const MusicStyle& style, int degree, const std::array<int, 3>& chord) {
    int best = degree, bestDistance = kDegrees + 1;
    for (int d = 0; d < kDegrees; ++d) {
        const int pc = PitchClass(DegreeToSemitones(style, d));
        bool inChord =
            std::any_of(chord.begin(), chord.end(), [&](int c) { return PitchClass(c) == pc; });
        // The strict comparison lets the lower degree win a tie: in CalmLoopOne, degree 1 against
        // the chord {0, 4, 7} moves to 0, not 2. If no degree fits the chord, the input comes back
        // unchanged.
        if (inChord && std::abs(d - degree) < bestDistance) {
            best = d;
            bestDistance = std::abs(d - degree);
        }
    }
    return best;
}

void AddMelody(const MusicStyle& style, NoteCache& notes, Samples& bus, float eighth) {
    SynthRandom random(style.seed);
    // The steps add up to 0, so the walk has no built-in drift up or down.
    static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2};
    int degree = 5;
    for (int bar = 0; bar < style.bars; ++bar) {
        const auto& chord = style.chords[static_cast<size_t>(bar) % style.chords.size()];
        for (int slot = 0; slot < 8; ++slot) {
            const bool breath = bar % 2 == 1 && slot >= 6;  // phrases of two bars
            // Slots on the beat are favoured: a density of 0.35 gives 0.455 there and 0.21 in
            // between.
            const float chance = style.density * (slot % 2 == 0 ? 1.3f : 0.6f);
            // Slot 0 always sounds. Breaths and slot 0 take no number from the generator here, so
            // reordering these tests would change the tune.
            if (breath || (slot > 0 && random.Next01() >= chance)) continue;
            degree = std::clamp(degree + kSteps[random.Below(7)], 0, kDegrees - 1);
            if (slot == 0) degree = NearestChordDegree(style, degree, chord);
            const int midi = style.rootMidi + DegreeToSemitones(style, degree);
            // Nudges the note a few milliseconds off the grid. In the first slot this can put its
            // start before 0, which AddWrapped carries round to the end of the loop.
            const float humanise = 0.006f * random.Bipolar();
            const float at = (static_cast<float>(bar * 8 + slot) * eighth + humanise) * R;
            AddWrapped(bus, notes.pluck(midi), std::lround(at), 0.55f + 0.35f * random.Next01());
        }
    }
}

void AddHarmony(const MusicStyle& style, NoteCache& notes, Samples& bus, float bar) {
    // Each chord's pad is summed once and reused: a third of the adds at every boot.
    std::vector<Samples> chordPads(style.chords.size());
    for (int b = 0; b < style.bars; ++b) {
        const size_t index = static_cast<size_t>(b) % style.chords.size();
        const auto& chord = style.chords[index];
        if (chordPads[index].empty()) {
            // The root's pad is used for its length alone, which all pads share; the chord tones
            // can then be added at 0 without wrapping.
            chordPads[index] = Samples(notes.pad(style.rootMidi).size(), 0.0f);
            for (int c : chord)
                AddWrapped(chordPads[index], notes.pad(style.rootMidi - 12 + c), 0, 1.0f);
        }
        // Computed from the bar number instead of by adding rounded bar lengths, so rounding
        // errors do not pile up over the loop.
        const int64_t at = std::lround(static_cast<float>(b) * bar * R);
        AddWrapped(bus, chordPads[index], at, 0.16f);
        // The first entry of a chord is its bass note, two octaves down: root 60 with chord {-3,
        // 0, 4} gives 33.
        const int root = style.rootMidi - 24 + chord[0];
        AddWrapped(bus, notes.bass(root), at, 0.35f);
        AddWrapped(bus, notes.bass(root), at + std::lround(bar * 0.5f * R), 0.22f);
    }
}

// Two quiet repeats a dotted quarter apart give the plucks some room.
Samples Echo(const Samples& dry, int64_t delay) {
    // Both repeats are taken from `dry`, not `wet`, so there are exactly two and no feedback.
    // Echoes of the last notes wrap to the start.
    Samples wet = dry;
    AddWrapped(wet, dry, delay, 0.28f);
    AddWrapped(wet, dry, 2 * delay, 0.10f);
    return wet;
}

}  // namespace

// The 24 bars pass through the eight chords three times, so the loop ends on a complete
// progression.
MusicStyle CalmLoopOne() {
    return {
        80.0f,
        24,
        60,
        {0, 2, 4, 7, 9},
        {{0, 4, 7}, {-3, 0, 4}, {2, 7, 9}, {-5, 2, 9}, {0, 4, 7}, {4, 7, 9}, {2, 7, 9}, {0, 4, 7}},
        0.35f,
        1u};
}

MusicStyle CalmLoopTwo() {
    return {72.0f,
            24,
            57,
            {0, 3, 5, 7, 10},
            {{0, 3, 7},
             {-2, 3, 7},
             {5, 10, 12},
             {-5, 0, 3},
             {0, 5, 10},
             {3, 7, 10},
             {5, 10, 12},
             {0, 3, 7}},
            0.3f,
            2u};
}

namespace {
float BarSeconds(const MusicStyle& style) {
    // Four beats per bar: 80 bpm gives 3 s, and 24 such bars give 72 s.
    return 4.0f * (60.0f / style.bpm);
}
float LoopSeconds(const MusicStyle& style) {
    return BarSeconds(style) * static_cast<float>(style.bars);
}
}  // namespace

int64_t MusicLoopFrames(const MusicStyle& style) {
    // Must use the same length and rounding as the buffer in RenderMusicLoop, since clips are
    // created with this count before rendering.
    return static_cast<int64_t>(SampleCount(LoopSeconds(style), R));
}

Samples RenderMusicLoop(const MusicStyle& style) {
    const float beat = 60.0f / style.bpm, bar = BarSeconds(style), eighth = beat / 2.0f;
    Samples mix = Silence(LoopSeconds(style), R);
    NoteCache notes(bar);
    Samples melody(mix.size(), 0.0f);
    AddMelody(style, notes, melody, eighth);
    // Three eighths are the dotted quarter, 1.125 s at 80 bpm.
    AddWrapped(mix, Echo(melody, std::lround(3.0f * eighth * R)), 0, 0.5f);
    AddHarmony(style, notes, mix, bar);
    // Scales the finished sum; anything added after this would shift the peak away from 0.42.
    Normalise(mix, 0.42f);
    return mix;
}

}  // namespace content::audio
