// Routines: synchronous start, the waits, nesting, and dying with their owner.

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;
using engine::Routine;

namespace {

// Routines are started on a behaviour, so the tests need one as owner and nothing more from it.
struct Host : engine::Behaviour {};

struct RoutineTest : testing::Test {
    // Declared before host: members are initialised in order, and host's initialiser already
    // creates a GameObject.
    engine::testing::Harness h;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The coroutine keeps its own copy of the pointer while it is suspended, so the log it points to
// has to outlive the routine.
Routine Steps(std::vector<std::string>* log) {
    log->push_back("before");
    co_await engine::NextFrame{};
    log->push_back("after frame " + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstSuspension) {
    host->StartRoutine(Steps(&log));
    EXPECT_THAT(log, testing::ElementsAre("before"));
    h.RunFrames(1);
    EXPECT_THAT(log, testing::ElementsAre("before", "after frame 1"));
}

// Both waiters report unscaled time, so the two kinds of wait can be compared on one clock.
Routine WaitGame(float s, float* doneAt) {
    co_await engine::Seconds{s};
    *doneAt = engine::Time::unscaledTime();
}
Routine WaitReal(float s, float* doneAt) {
    co_await engine::RealSeconds{s};
    *doneAt = engine::Time::unscaledTime();
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    // -1 tells a wait that never ended from one that ended at time 0.
    float game = -1, real = -1;
    // At half speed 0.5 game seconds take 1.0 real second, while the real wait still takes 0.5.
    engine::Time::SetTimeScale(0.5f);
    host->StartRoutine(WaitGame(0.5f, &game));
    host->StartRoutine(WaitReal(0.5f, &real));
    h.RunFor(2.0f);
    // Adding 1/60 thirty times in floats may not give exactly 0.5. A wait that slipped by one
    // frame would be about 0.017 s late, far beyond this tolerance.
    EXPECT_NEAR(real, 0.5f, 1e-3f) << "30 frames of 1/60 s must count as 0.5 s";
    EXPECT_NEAR(game, 1.0f, 1e-3f);
}

// Counts its own destruction. As a local of the routine it dies with the coroutine's frame, which
// is how the test sees that a stopped routine was really freed.
struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

Routine Forever(int* destroyed, int* ticks) {
    std::unique_ptr<Sentinel> sentinel(
        new Sentinel{destroyed});  // on the heap, so ASan sees a leak
    for (;;) {
        co_await engine::NextFrame{};
        ++*ticks;
    }
}

TEST_F(RoutineTest, ARoutineDiesWithItsOwnersDestructionOrDeactivation) {
    int destroyed = 0, ticks = 0;
    host->StartRoutine(Forever(&destroyed, &ticks));
    h.RunFrames(2);
    host->gameObject()->SetActive(false);
    // No frame has run since SetActive, so the routine must be destroyed within that call and not
    // at the next update.
    EXPECT_EQ(destroyed, 1) << "the routine's locals are destroyed when it stops";
    h.RunFrames(2);
    // Two ticks from the two frames before deactivation, and none from the two after it.
    EXPECT_EQ(ticks, 2);

    host->gameObject()->SetActive(true);
    host->StartRoutine(Forever(&destroyed, &ticks));
    // Unlike the deactivation above, the result is checked only after another frame has run.
    engine::Destroy(host->gameObject());
    h.RunFrames(1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(h.engine().routines().runningCount(), 0u);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child starts");
    co_await engine::Seconds{0.1f};
    log->push_back("child ends");
}
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent starts");
    // Awaiting a routine starts it at once, up to its own first wait, and the parent goes on only
    // when the child has ended.
    co_await Child(log);
    log->push_back("parent resumes");
    co_await Child(log);
    log->push_back("parent ends");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    host->StartRoutine(Parent(&log));
    EXPECT_THAT(log, testing::ElementsAre("parent starts", "child starts"));
    h.RunFor(0.5f);
    EXPECT_THAT(
        log, testing::ElementsAre("parent starts", "child starts", "child ends", "parent resumes",
                                  "child starts", "child ends", "parent ends"));
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItWaitsFor) {
    engine::RoutineHandle handle = host->StartRoutine(Parent(&log));
    // The handle names only the parent. The child is suspended in its wait at this moment, and if
    // it lived on it would still log "child ends" during the run below.
    host->StopRoutine(handle);
    h.RunFor(0.5f);
    EXPECT_THAT(log, testing::ElementsAre("parent starts", "child starts"));
}

// The predicate and the operation are taken by value, so the coroutine's frame owns them. The
// lambda passed by the test is a temporary that is gone once the routine is suspended.
Routine WaitFor(std::function<bool()> pred, std::shared_ptr<engine::AsyncOperation> op,
                std::vector<std::string>* log) {
    co_await engine::Until{std::move(pred)};
    log->push_back("until at " + std::to_string(engine::Time::frameCount()));
    co_await op;
    log->push_back("op at " + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, UntilAndAsyncOperationsResumeOnTheFrameTheyHold) {
    auto op = std::make_shared<engine::AsyncOperation>();
    host->StartRoutine(WaitFor([] { return engine::Time::frameCount() >= 3; }, op, &log));
    // The predicate holds in frame 3, so by frame 5 the routine is already waiting for the
    // operation.
    h.RunFrames(5);
    // Completing between frames does not resume the routine on the spot: the log would then say 5,
    // but the routine goes on in frame 6.
    op->Complete();
    h.RunFrames(1);
    EXPECT_THAT(log, testing::ElementsAre("until at 3", "op at 6"));
}

TEST_F(RoutineTest, CallLaterCallsAfterScaledTime) {
    int calls = 0;
    host->CallLater(0.25f, [&] { ++calls; });
    // 0.2 s is short of the 0.25 s delay, and the next 0.1 s brings the total to 0.3 s, past it.
    h.RunFor(0.2f);
    EXPECT_EQ(calls, 0);
    h.RunFor(0.1f);
    EXPECT_EQ(calls, 1);
}

Routine Throws() {
    // Suspending first makes the exception come out while a frame runs, not inside StartRoutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALogLine) {
    host->StartRoutine(Throws());
    h.RunFrames(2);
    EXPECT_TRUE(h.log().Contains("routine stopped by an exception: boom"));
    EXPECT_EQ(h.engine().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AnInactiveBehaviourCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    // The returned handle tests false, and the empty log shows that not even the part before the
    // first wait ran.
    EXPECT_FALSE(host->StartRoutine(Steps(&log)));
    EXPECT_TRUE(log.empty());
}

}  // namespace
