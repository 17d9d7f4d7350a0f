#pragma once
// Timed routines on C++20 coroutines.
//
//   Routine DoClearSmallBalls(std::vector<Ref<Ball>> balls) {
//       for (auto& b : balls) { if (b) b->Clear(); co_await Seconds{0.1f}; }
//   }
//   StartRoutine(DoClearSmallBalls(list));
//
// Awaitables: NextFrame{}, Seconds{s} (scaled game time), RealSeconds{s}, Until{pred},
// another Routine (runs it now and waits for it to end), and an AsyncOperation.
// Every wait lasts at least until the next frame's routine pass.
// Traps: a lambda coroutine that captures by reference dangles, so pass values as
// parameters; never keep a raw pointer to another object across a co_await, hold a Ref.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include "engine/routine/Coroutine.h"

namespace engine {

class AsyncOperation;
struct RoutineState;

struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// A routine does nothing until started (StartRoutine) or awaited, hence [[nodiscard]].
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
#if ENGINE_SYMMETRIC_TRANSFER
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
#else
        [[gnu::noinline]] void await_suspend(Handle h) noexcept;
#endif
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        coro::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Waits. Each records what the routine waits for on its state.
        auto await_transform(NextFrame w);
        auto await_transform(Seconds w);
        auto await_transform(RealSeconds w);
        auto await_transform(Until w);
        auto await_transform(std::shared_ptr<AsyncOperation> op);
        auto await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        Reset();
    }

    bool valid() const {
        return static_cast<bool>(h_);
    }
    bool done() const {
        return !h_ || h_.done();
    }
    Handle handle() const {
        return h_;
    }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

/// What a suspended routine waits for; the scheduler checks it once per frame.
struct Wait {
    enum class Kind {
        None,
        Frame,
        GameTime,
        RealTime,
        Predicate,
        Operation,
        Child
    } kind = Kind::None;
    uint64_t afterFrame = 0;  ///< never resumes in the frame it suspended in
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

namespace detail {
/// Records `wait` on the routine's state and parks it; defined by the scheduler.
void Park(Routine::Handle h, Wait wait);
}  // namespace detail

struct ParkAwaiter {
    Wait wait;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Park(h, std::move(wait)); }
    void await_resume() noexcept {}
};

struct ChildAwaiter {
    Routine child;
    bool await_ready() noexcept { return child.done(); }
#if ENGINE_SYMMETRIC_TRANSFER
    coro::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept {
        Adopt(parent);
        return child.handle();
    }
#else
    // Out of line: inlined, the compiler would make the resume a tail call after all.
    [[gnu::noinline]] void await_suspend(Routine::Handle parent) noexcept {
        Adopt(parent);
        child.handle().resume();  // nothing of this awaiter is touched after: it may be gone
    }
#endif
    void Adopt(Routine::Handle parent) noexcept {
        auto& p = child.handle().promise();
        p.state = parent.promise().state;
        p.continuation = parent;
    }
    void await_resume() noexcept {}
};

Wait MakeWait(NextFrame);
Wait MakeWait(Seconds);
Wait MakeWait(RealSeconds);
Wait MakeWait(Until);
Wait MakeWait(std::shared_ptr<AsyncOperation>);

inline auto Routine::promise_type::await_transform(NextFrame w) {
    return ParkAwaiter{MakeWait(w)};
}
inline auto Routine::promise_type::await_transform(Seconds w) {
    return ParkAwaiter{MakeWait(w)};
}
inline auto Routine::promise_type::await_transform(RealSeconds w) {
    return ParkAwaiter{MakeWait(w)};
}
inline auto Routine::promise_type::await_transform(Until w) {
    return ParkAwaiter{MakeWait(std::move(w))};
}
inline auto Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    return ParkAwaiter{MakeWait(std::move(op))};
}
inline auto Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}

}  // namespace engine
