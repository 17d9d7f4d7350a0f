// Touch phases frame by frame, the primary pointer, multi-touch, text and the UI hook.

#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Time;
using engine::Touch;
using engine::TouchPhase;
using Harness = engine::testing::Harness;

// The delta is measured from the previous frame's position, not from the press: a move from {100,
// 200} to {150, 180} expects {50, -20}.
struct Expect {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// The count is asserted first, so GetTouch(0) is not reached without a touch. A failed ASSERT here
// leaves this helper alone and the calling test carries on, which is why the frame number goes
// into each message.
void ExpectOnlyTouch(const Expect& e, int frame) {
    ASSERT_EQ(Input::TouchCount(), 1) << "frame " << frame;
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0) << "frame " << frame;
    EXPECT_EQ(t.phase, e.phase) << "frame " << frame;
    EXPECT_EQ(t.position, e.position) << "frame " << frame;
    EXPECT_EQ(t.deltaPosition, e.delta) << "frame " << frame;
}

TEST(InputSimulator, PressHoldMoveReleaseFrameByFrame) {
    Harness h;
    auto& sim = h.input();
    struct Frame {
        std::function<void()> act;
        Expect expect;
        bool down, held, up;
    };
    // The lambdas run later, in the loop, so building the table sends no input. The flags on each
    // row are the state of mouse button 0 after that row's frame; on the press frame both down and
    // held are true, on the release frame only up is.
    const std::vector<Frame> frames = {
        {[&] {
             sim.Press({100, 200});
         },
         {TouchPhase::Began, {100, 200}, {0, 0}},
         true,
         true,
         false},
        {[] {}, {TouchPhase::Stationary, {100, 200}, {0, 0}}, false, true, false},
        {[&] {
             sim.MoveTo({150, 180});
         },
         {TouchPhase::Moved, {150, 180}, {50, -20}},
         false,
         true,
         false},
        {[&] {
             // Moving to the place where the pointer already is gives Stationary with a zero
             // delta: the phase follows the change of position, not the fact that MoveTo was
             // called.
             sim.MoveTo({150, 180});
         },
         {TouchPhase::Stationary, {150, 180}, {0, 0}},
         false,
         true,
         false},
        {[&] { sim.Release(); }, {TouchPhase::Ended, {150, 180}, {0, 0}}, false, false, true},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        // The input must be given before the frame runs, since the touch state is read once that
        // frame has taken it in.
        frames[i].act();
        h.RunFrames(1);
        ExpectOnlyTouch(frames[i].expect, static_cast<int>(i));
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up) << "frame " << i;
        EXPECT_FALSE(Input::GetMouseButtonDown(1));
    }
    // An ended touch is reported for one frame, so one more frame empties the list.
    h.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(150, 180));  // the pointer stays where it left
}

TEST(InputSimulator, PressAndReleaseInOneFrameStillBeginsThenEnds) {
    Harness h;
    h.input().Press({10, 10});
    h.input().MoveTo({30, 10});
    // Press, move and release all come before the first frame. The touch begins at the moved
    // position {30, 10} with no delta, as there is no earlier frame to measure from, and the
    // release shows a frame later. Folding both into one frame would hide the Began or the Ended
    // phase.
    h.input().Release();
    h.RunFrames(1);
    ExpectOnlyTouch({TouchPhase::Began, {30, 10}, {0, 0}}, 0);
    h.RunFrames(1);
    ExpectOnlyTouch({TouchPhase::Ended, {30, 10}, {0, 0}}, 1);
}

TEST(InputSimulator, TapIsBeganThenEnded) {
    Harness h;
    // One call covers both phases, so the test only runs frames. The simulator must report that it
    // is no longer busy once the release has been played out.
    h.input().Tap({540, 960});
    h.RunFrames(1);
    ExpectOnlyTouch({TouchPhase::Began, {540, 960}, {0, 0}}, 0);
    h.RunFrames(1);
    ExpectOnlyTouch({TouchPhase::Ended, {540, 960}, {0, 0}}, 1);
    h.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(h.input().busy());
}

TEST(InputSimulator, DragAlongAPathSpreadsTheMovesEvenly) {
    Harness h;
    // Four moves over a path 200 units long make 50 per frame: the second lands on the corner
    // {100, 0} and the fourth on the end. The press and the release take a frame each, hence six
    // expected rows.
    h.input().DragPath({{0, 0}, {100, 0}, {100, 100}}, 4);
    std::vector<Expect> expected = {
        {TouchPhase::Began, {0, 0}, {0, 0}},      {TouchPhase::Moved, {50, 0}, {50, 0}},
        {TouchPhase::Moved, {100, 0}, {50, 0}},   {TouchPhase::Moved, {100, 50}, {0, 50}},
        {TouchPhase::Moved, {100, 100}, {0, 50}}, {TouchPhase::Ended, {100, 100}, {0, 0}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        h.RunFrames(1);
        ExpectOnlyTouch(expected[i], static_cast<int>(i));
    }
}

TEST(InputSimulator, SecondFingerJoinsAndTheFirstStaysPrimaryUntilItLifts) {
    Harness h;
    auto& sim = h.input();
    sim.Press({10, 10}, 0);
    h.RunFrames(1);
    sim.Press({500, 500}, 1);
    h.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "only the primary pointer is the mouse";

    // The lifted finger still counts in the frame where it ends, so there are two touches here and
    // finger 0 keeps index 0. Its lift is also the mouse button's release, although finger 1 is
    // still down.
    sim.Release(0);
    sim.MoveTo({520, 500}, 1);
    h.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Index and finger id part ways here: with finger 0 gone, finger 1 moves to index 0 but keeps
    // its id, and the mouse position now follows it.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(520, 500));
}

TEST(InputSimulator, CancelEndsTheTouchAsCanceled) {
    Harness h;
    h.input().Press({1, 1});
    h.RunFrames(1);
    // A cancel also raises button up, so code that follows only the mouse button still sees the
    // press end.
    h.input().Cancel();
    h.RunFrames(1);
    ExpectOnlyTouch({TouchPhase::Canceled, {1, 1}, {0, 0}}, 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputSimulator, OutOfRangeTouchIsLoggedNotFatal) {
    Harness h;
    h.RunFrames(1);
    // The touch that comes back has fingerId 0, the same as a real first finger, so the id cannot
    // tell a caller that the index was bad. The log entry does.
    Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(h.log().Contains("Input::GetTouch(3)"));
}

TEST(InputSimulator, PointerOverUiAsksTheInstalledTest) {
    Harness h;
    h.input().Press({100, 1500});
    h.RunFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUI(0)) << "no UI installed: never over it";
    std::vector<int> asked;
    // The hook records who was asked and calls everything above y = 1000 UI: the press at 1500 is
    // over it, the later position 300 is not.
    Input::SetPointerOverUiTest([&](int id, glm::vec2 p) {
        asked.push_back(id);
        return p.y > 1000.0f;
    });
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    h.input().MoveTo({100, 300});
    h.RunFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    // Two entries mean one question per call made after the hook was installed, each with the
    // finger's id.
    EXPECT_EQ(asked, (std::vector<int>{0, 0}));
}

TEST(InputSimulator, TypedTextLastsOneFrame) {
    Harness h;
    // The whole string arrives as one event, not one per character, and the composition follows it
    // in the order of the calls.
    h.input().TypeText("你好");
    h.input().Compose("ni", 2);
    h.RunFrames(1);
    ASSERT_EQ(Input::textEvents().size(), 2u);
    EXPECT_EQ(Input::textEvents()[0].text, "你好");
    EXPECT_EQ(Input::textEvents()[1].kind, engine::TextInputEvent::Kind::Composition);
    h.RunFrames(1);
    EXPECT_TRUE(Input::textEvents().empty());
}

TEST(InputSimulator, QuitAndPauseReachTheEngine) {
    Harness h;
    struct PauseLog : engine::Behaviour {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto* log = engine::GameObject::Create("log")->AddComponent<PauseLog>();
    h.RunFrames(1);
    h.input().SetPaused(true);
    h.RunFrames(1);
    h.input().SetPaused(false);
    h.RunFrames(1);
    // Exactly two entries: the hook runs on a change of the pause state, once with true and once
    // with false.
    EXPECT_EQ(log->seen, (std::vector<bool>{true, false}));
    h.input().RequestQuit();
    h.RunFrames(1);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(InputSimulator, GameTimeStandsStillFromThePauseToTheResume) {
    Harness h;
    // Two routines wait one second each on different clocks, and each counter goes up once when
    // its wait is over.
    struct Waiter : engine::Behaviour {
        int game = 0, real = 0;
        engine::Routine Game() {
            co_await engine::Seconds{1.0f};
            ++game;
        }
        engine::Routine Real() {
            co_await engine::RealSeconds{1.0f};
            ++real;
        }
    };
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    h.RunFrames(1);
    h.input().SetPaused(true);
    h.RunFrames(1);
    // Both start when the pause has already taken effect, so none of the game-time wait can pass
    // before the clocks are compared.
    waiter->StartRoutine(waiter->Game());
    waiter->StartRoutine(waiter->Real());
    const float gameTime = Time::time();
    const float realTime = Time::unscaledTime();
    h.RunFor(2.0f);
    EXPECT_TRUE(h.engine().applicationPaused());
    // Game time is compared exactly because it must not advance at all, while real time gets a
    // tolerance around the two seconds.
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime() - realTime, 2.0f, 0.02f);
    EXPECT_EQ(waiter->game, 0);
    EXPECT_EQ(waiter->real, 1);
    h.input().SetPaused(false);
    // The game-time wait still has its full second to go after the resume, and 1.1 seconds is just
    // enough to finish it.
    h.RunFor(1.1f);
    EXPECT_FALSE(h.engine().applicationPaused());
    EXPECT_EQ(waiter->game, 1);
}

}  // namespace
