#pragma once
// RoutineScheduler: keeps every running routine with its owner and what it waits for,
// and resumes the ready ones once per frame (frame phase 4).

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler;
struct TimeState;

struct RoutineState {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    ObjectHandle ownerHandle;
    int* ownerRoutineCount = nullptr;  ///< the owner's count of live routines
    Routine root;
    coro::coroutine_handle<> resumePoint;  ///< innermost suspended routine
    Wait wait;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
    bool dead = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    /// Runs `routine` for `owner` (it dies with the owner); `routineCount` is the owner's
    /// count of live routines, kept up to date here.
    RoutineHandle Start(const Object& owner, int& routineCount, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object& owner, const int& routineCount);
    bool IsRunning(RoutineHandle handle) const;

    /// Resumes every routine whose wait is over (routines started meanwhile wait a frame).
    void ResumeReady();
    size_t runningCount() const;

    void Park(RoutineState* state, coro::coroutine_handle<> where, Wait wait);
    const TimeState& time() const { return time_; }

  private:
    bool IsReady(const RoutineState& s) const;
    void Resume(RoutineState& s, coro::coroutine_handle<> where);
    void Kill(RoutineState& s);
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
