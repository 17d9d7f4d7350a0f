#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Summed frame times drift (30 x 1/60 != 0.5 exactly): allow a hair under the target.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// ---- awaitables -----------------------------------------------------------------------

namespace {
Wait Of(Wait::Kind kind) {
    Wait w;
    w.kind = kind;
    return w;
}
}  // namespace

Wait MakeWait(NextFrame) {
    return Of(Wait::Kind::Frame);
}

// Timed waits hold their length until parked; the scheduler adds the time it is parked at.
Wait MakeWait(Seconds s) {
    Wait w = Of(Wait::Kind::GameTime);
    w.until = s.seconds;
    return w;
}

Wait MakeWait(RealSeconds s) {
    Wait w = Of(Wait::Kind::RealTime);
    w.until = s.seconds;
    return w;
}

Wait MakeWait(Until u) {
    Wait w = Of(Wait::Kind::Predicate);
    w.predicate = std::move(u.predicate);
    return w;
}

Wait MakeWait(std::shared_ptr<AsyncOperation> op) {
    Wait w = Of(Wait::Kind::Operation);
    w.operation = std::move(op);
    return w;
}

void detail::Park(Routine::Handle h, Wait wait) {
    RoutineState* state = h.promise().state;
    assert(state && "a Routine must be started with StartRoutine (or awaited by one)");
    state->scheduler->Park(state, h, std::move(wait));
}

#if ENGINE_SYMMETRIC_TRANSFER
coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
    return coro::noop_coroutine();
}
#else
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation && !(p.state && p.state->failed)) p.continuation.resume();
}
#endif

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
    // The exception ends here rather than reaching the frame loop; the flag is what makes Resume
    // kill the routine.
    if (state) state->failed = true;
}

// ---- scheduler ------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_) s->root.Reset();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, int& routineCount, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->scheduler = this;
    state->ownerHandle = owner.Handle();
    state->ownerRoutineCount = &routineCount;
    state->root = std::move(routine);
    // Must be set before the first resume, because the routine may park at once and Park reads the
    // state from the promise.
    state->root.handle().promise().state = state.get();
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    ++routineCount;
    Resume(s, s.root.handle());
    // Taken before Compact, which frees the state if the routine already finished in its first
    // run.
    RoutineHandle handle{s.id};
    if (passDepth_ == 0) Compact();
    return handle;
}

void RoutineScheduler::Park(RoutineState* state, coro::coroutine_handle<> where, Wait wait) {
    wait.afterFrame = time_.frameCount;
    if (wait.kind == Wait::Kind::GameTime) wait.until = time_.time + wait.until;
    if (wait.kind == Wait::Kind::RealTime) wait.until = time_.unscaledTime + wait.until;
    state->wait = std::move(wait);
    state->resumePoint = where;
}

void RoutineScheduler::Resume(RoutineState& s, coro::coroutine_handle<> where) {
    s.running = true;
    s.wait = {};
    where.resume();
    s.running = false;
    if (s.root.done() || s.stopRequested || s.failed) Kill(s);
}

void RoutineScheduler::Kill(RoutineState& s) {
    if (s.dead) return;
    // A frame can't be destroyed while its code is executing; Resume calls Kill again once control
    // is back.
    if (s.running) {  // stopped from inside itself: it ends at its next suspension
        s.stopRequested = true;
        return;
    }
    // Set before the frames go, so a destructor that stops this same routine returns early instead
    // of destroying it twice.
    s.dead = true;
    s.wait = {};
    s.root.Reset();  // destroys the frames: locals run their destructors
    // The count lives inside the owner, so it is written only while the owner still resolves.
    if (ObjectTable::Resolve(s.ownerHandle)) --*s.ownerRoutineCount;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : states_)
        if (s->id == handle.id && !s->dead) Kill(*s);
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Object& owner, const int& routineCount) {
    if (routineCount == 0) return;
    const ObjectHandle handle = owner.Handle();
    for (size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (s.ownerHandle == handle && !s.dead) Kill(s);
    }
    if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return s->id == handle.id && !s->dead && !s->stopRequested;
    });
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
    if (time_.frameCount <= s.wait.afterFrame) return false;
    switch (s.wait.kind) {
        case Wait::Kind::None:
        case Wait::Kind::Child:
            return false;
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::GameTime:
            return time_.time + kTimeEpsilon >= s.wait.until;
        case Wait::Kind::RealTime:
            return time_.unscaledTime + kTimeEpsilon >= s.wait.until;
        case Wait::Kind::Predicate:
            return !s.wait.predicate || s.wait.predicate();
        case Wait::Kind::Operation:
            return !s.wait.operation || s.wait.operation->isDone();
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    ++passDepth_;
    const size_t count = states_.size();  // routines started during the pass wait a frame
    for (size_t i = 0; i < count; ++i) {
        // The reference survives a reallocation of states_ by a new routine, because the vector
        // holds pointers to the states.
        RoutineState& s = *states_[i];
        if (s.dead || s.running) continue;
        if (!ObjectTable::Resolve(s.ownerHandle)) {  // owner gone without stopping us
            Kill(s);
            continue;
        }
        if (IsReady(s)) Resume(s, s.resumePoint);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->dead; }));
}

void RoutineScheduler::Compact() {
    std::erase_if(states_, [](const auto& s) { return s->dead; });
}

}  // namespace engine
