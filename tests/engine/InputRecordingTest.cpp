// Input recorded by frame number, saved, loaded and replayed gives the same touches.

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::InputRecording;
using engine::Touch;
using Harness = engine::testing::Harness;

using FrameTouches = std::vector<std::vector<Touch>>;

// Compares with exact float equality on purpose, as a replay must match to the last bit. The size
// checks come first, so the indexes into b stay in range.
bool SameTouches(const FrameTouches& a, const FrameTouches& b) {
    if (a.size() != b.size()) return false;
    for (size_t f = 0; f < a.size(); ++f) {
        if (a[f].size() != b[f].size()) return false;
        for (size_t i = 0; i < a[f].size(); ++i) {
            const Touch &x = a[f][i], &y = b[f][i];
            if (x.fingerId != y.fingerId || x.phase != y.phase || x.position != y.position ||
                x.deltaPosition != y.deltaPosition)
                return false;
        }
    }
    return true;
}

// Steps one frame at a time because the touch list describes the current frame only. Frames
// without touches add an empty entry, so an index in the result is a frame offset.
FrameTouches RunAndWatch(Harness& h, int frames) {
    FrameTouches out;
    for (int i = 0; i < frames; ++i) {
        h.RunFrames(1);
        std::vector<Touch> now;
        for (int t = 0; t < Input::TouchCount(); ++t) now.push_back(Input::GetTouch(t));
        out.push_back(now);
    }
    return out;
}

TEST(InputRecording, ReplayReproducesTheSameTouchesFrameByFrame) {
    FrameTouches original;
    std::filesystem::path file;
    {
        Harness h;
        h.RunFrames(3);  // the recording starts mid-run: frame numbers are absolute
        h.input().StartRecording();
        h.input().Drag({100.25f, 1500}, {980.5f, 1490.75f}, 7);
        h.input().Tap({540, 300}, 1);
        original = RunAndWatch(h, 4);
        // Thirds have no short decimal form, so the saved text has to keep enough digits to
        // restore the same floats.
        h.input().Press({1.0f / 3.0f, 2.0f / 3.0f}, 2);
        FrameTouches rest = RunAndWatch(h, 8);
        // 4 + 8 frames make the 12 that the replay below is watched for.
        original.insert(original.end(), rest.begin(), rest.end());
        InputRecording recording = h.input().StopRecording();
        EXPECT_FALSE(recording.empty());
        file = std::filesystem::temp_directory_path() / "beadmerge-input-replay.txt";
        ASSERT_TRUE(recording.Save(file));
    }
    auto loaded = InputRecording::Load(file);
    // Removed before the assertion, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    Harness replay;
    // Runs the same three frames as the original, or each entry would fall due at a different
    // offset.
    replay.RunFrames(3);
    replay.input().Replay(*loaded);
    EXPECT_TRUE(SameTouches(RunAndWatch(replay, 12), original));
    // Once the 12 frames have passed, no input may be left waiting.
    EXPECT_FALSE(replay.input().busy());
}

TEST(InputRecording, TextFormRoundTripsExactly) {
    InputRecording r;
    r.Add(12, {engine::FingerAction::Press, 0, {540.123456f, 960.5f}});
    // 1e-7 would become 0 in a form with six fixed decimals.
    r.Add(13, {engine::FingerAction::Move, 0, {1e-7f, 1919.99994f}});
    r.Add(14, {engine::FingerAction::Cancel, 3, {0, 0}});
    auto back = InputRecording::FromText(r.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entries(), r.entries());
}

TEST(InputRecording, MalformedLineIsRefusedWithItsNumber) {
    engine::LogCapture log;
    EXPECT_FALSE(InputRecording::FromText("# beadmerge input v1\n1 press 0 10 10\n2 poke 0 1 1\n"));
    EXPECT_TRUE(log.Contains("line 3"));
    EXPECT_FALSE(InputRecording::Load("/nonexistent/input.txt"));
}

}  // namespace
