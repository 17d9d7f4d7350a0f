#pragma once
// WorkerPool: a few threads that run pure work (painting, synthesis) off the frame's thread.
// Work starts in the order it was submitted. A thread that waits for a result runs queued
// work meanwhile, so a small pool (two processors: one worker) still paints on both; work
// submitted as background (music: nobody waits for it at boot) is left to the workers
// unless it is the very work awaited. A pool of no workers runs each task as it is handed
// over: that is also how a platform without threads runs.
//
//   engine::Task<Picture> card = engine::WorkerPool::Shared().Submit([] { return Paint(); });
//   ...
//   const Picture& p = card.Get();   // waits (helping) the first time
//
// A task's work must not touch the scene, the registry or anything else the frame owns.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class WorkerPool;

/// The result of work submitted to a pool. Copies share the one result.
template <class T>
class Task {
  public:
    Task() = default;

    bool valid() const { return future_.valid(); }
    /// True once the work has finished; never waits.
    bool ready() const {
        return future_.valid() &&
               future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// The result (const T&, or nothing for void work), waiting for it and running queued
    /// work meanwhile the first time.
    decltype(auto) Get() const;

  private:
    friend class WorkerPool;
    Task(std::shared_future<T> future, WorkerPool* pool, uint64_t sequence)
        : future_(std::move(future)), pool_(pool), sequence_(sequence) {}

    std::shared_future<T> future_;
    WorkerPool* pool_ = nullptr;
    uint64_t sequence_ = 0;
};

class WorkerPool {
  public:
    /// `workers` threads (0: every task runs inline, on the thread that hands it over).
    explicit WorkerPool(int workers);
    /// Work that never started is dropped; work running is finished first.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The process's pool: one thread fewer than the processors (the frame's thread is the
    /// other), at least one; the app's <prefix>WORKERS=N (AppIdentity) sets N instead. A build
    /// without threads (ENGINE_NO_THREADS) has none: waiters run their work, the host the
    /// background's.
    static WorkerPool& Shared();
    /// The shared pool's size, as Shared() would make it.
    static int DefaultWorkerCount();

    int workerCount() const { return static_cast<int>(threads_.size()); }

    template <class F>
    auto Submit(F work) -> Task<std::invoke_result_t<F>> {
        return Add(std::move(work), false);
    }
    /// Work no waiter runs on the side: only a worker, or a thread waiting for this very task.
    template <class F>
    auto SubmitBackground(F work) -> Task<std::invoke_result_t<F>> {
        return Add(std::move(work), true);
    }

    /// Runs the oldest queued job, background or not, on this thread; false when none was
    /// queued. A host without threads calls it between frames, so background work is done.
    bool RunQueued();

    /// Runs queued work on this thread until `ready` says the awaited work (`sequence`) is
    /// done, then waits for it if another thread has it.
    void HelpUntil(uint64_t sequence, const std::function<bool()>& ready);

  private:
    struct Job {
        uint64_t sequence;
        bool background;
        std::function<void()> run;
    };
    template <class F>
    auto Add(F work, bool background) -> Task<std::invoke_result_t<F>> {
        using T = std::invoke_result_t<F>;
        auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
        std::shared_future<T> future = job->get_future().share();
        // With no worker (or no threads on the platform) nobody else would ever run it.
        if (threads_.empty()) {
            (*job)();
            return Task<T>(std::move(future), nullptr, 0);
        }
        const uint64_t sequence = Enqueue([job] { (*job)(); }, background);
        return Task<T>(std::move(future), this, sequence);
    }
    uint64_t Enqueue(std::function<void()> run, bool background);
    bool RunOneFor(uint64_t sequence);
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    uint64_t nextSequence_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

template <class T>
decltype(auto) Task<T>::Get() const {
    if (pool_ && !ready()) pool_->HelpUntil(sequence_, [this] { return ready(); });
    return future_.get();
}

}  // namespace engine
