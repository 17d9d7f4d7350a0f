#include "engine/core/WorkerPool.h"

#include "engine/core/AppIdentity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
constexpr int kMaxWorkers = 16;
}

WorkerPool::WorkerPool(int workers) {
    const int count = std::clamp(workers, 0, kMaxWorkers);
    threads_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropping a job destroys its packaged_task unrun, which makes its future ready with a
        // broken_promise error.
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int WorkerPool::DefaultWorkerCount() {
#ifdef ENGINE_NO_THREADS
    return 0;
#else
    if (const char* text = AppIdentity::Current().Environment("WORKERS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 0)
            return static_cast<int>(std::min<long>(n, kMaxWorkers));
    }
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 1, kMaxWorkers);
#endif
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(DefaultWorkerCount());
    return pool;
}

uint64_t WorkerPool::Enqueue(std::function<void()> run, bool background) {
    uint64_t sequence;
    {
        std::lock_guard lock(mutex_);
        sequence = ++nextSequence_;
        queue_.push_back({sequence, background, std::move(run)});
    }
    wake_.notify_one();
    return sequence;
}

bool WorkerPool::RunOneFor(uint64_t sequence) {
    std::function<void()> run;
    {
        std::lock_guard lock(mutex_);
        auto job = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) {
            return !j.background || j.sequence == sequence;
        });
        if (job == queue_.end()) return false;
        run = std::move(job->run);
        queue_.erase(job);
    }
    run();
    return true;
}

// May return before ready() holds; Task::Get then blocks on the future.
void WorkerPool::HelpUntil(uint64_t sequence, const std::function<bool()>& ready) {
    // Once nothing this thread may run is queued, the awaited work is running elsewhere.
    while (!ready())
        if (!RunOneFor(sequence)) return;
}

bool WorkerPool::RunQueued() {
    std::function<void()> run;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return false;
        run = std::move(queue_.front().run);
        queue_.pop_front();
    }
    run();
    return true;
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        std::function<void()> run;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            run = std::move(queue_.front().run);
            queue_.pop_front();
        }
        run();
    }
}

}  // namespace engine
