// The worker pool: results whatever the pool's size, waiters that work instead of idling,
// background work left to the workers, and a pool that can be dropped with work queued.

#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using engine::Task;
using engine::WorkerPool;

TEST(WorkerPool, EveryTaskGivesItsResultWhateverThePoolsSize) {
    for (int workers : {0, 1, 3, 8}) {
        SCOPED_TRACE(workers);
        WorkerPool pool(workers);
        EXPECT_EQ(pool.workerCount(), workers);
        std::vector<Task<long>> tasks;
        for (long i = 0; i < 200; ++i)
            tasks.push_back(pool.Submit([i] {
                long sum = 0;
                for (long k = 0; k <= i; ++k) sum += k * k;
                return sum;
            }));
        for (long i = 0; i < 200; ++i)
            EXPECT_EQ(tasks[static_cast<size_t>(i)].Get(), i * (i + 1) * (2 * i + 1) / 6);
    }
}

TEST(WorkerPool, AWaiterRunsQueuedWorkButLeavesBackgroundWorkAlone) {
    WorkerPool pool(1);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    std::promise<void> started;
    Task<void> busy = pool.Submit([gate, &started] {
        started.set_value();
        gate.wait();
    });
    started.get_future().wait();  // the one worker is held: the rest is queued
    const std::thread::id here = std::this_thread::get_id();
    Task<std::thread::id> music = pool.SubmitBackground([] { return std::this_thread::get_id(); });
    Task<std::thread::id> first = pool.Submit([] { return std::this_thread::get_id(); });
    Task<std::thread::id> second = pool.Submit([] { return std::this_thread::get_id(); });
    EXPECT_FALSE(second.ready());
    EXPECT_EQ(second.Get(), here);
    EXPECT_TRUE(first.ready()) << "queued ahead, run while waiting";
    EXPECT_EQ(first.Get(), here);
    EXPECT_FALSE(music.ready()) << "background work is not picked up on the side";
    EXPECT_EQ(music.Get(), here) << "but waiting for it runs it";
    go.set_value();
    busy.Get();
}

TEST(WorkerPool, WithNoWorkersEveryTaskRunsInlineAsItIsHandedOver) {
    // How a platform without threads runs: nobody has to wait for background work.
    WorkerPool pool(0);
    const std::thread::id here = std::this_thread::get_id();
    Task<std::thread::id> music = pool.SubmitBackground([] { return std::this_thread::get_id(); });
    EXPECT_TRUE(music.ready()) << "background work is done when it is handed over";
    EXPECT_EQ(music.Get(), here);
    Task<int> nested = pool.Submit([&pool] { return pool.Submit([] { return 4; }).Get() + 1; });
    EXPECT_TRUE(nested.ready());
    EXPECT_EQ(nested.Get(), 5);
}

TEST(WorkerPool, AWorkersResultIsSeenByTheWaiter) {
    WorkerPool pool(1);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    // The gate is captured by value; copies of a shared_future all watch the same promise.
    Task<int> held = pool.Submit([gate] {
        gate.wait();
        return 7;
    });
    // Cannot race: whether or not the worker has picked the task up, it cannot finish while the
    // gate is closed.
    EXPECT_FALSE(held.ready());
    // Must come before Get. A waiter may run the task itself, and would then block on a gate that
    // only this thread opens.
    go.set_value();
    EXPECT_EQ(held.Get(), 7);
    Task<void> nothing = pool.Submit([] {});
    nothing.Get();
    EXPECT_TRUE(nothing.ready());
}

TEST(WorkerPool, DroppingThePoolFinishesRunningWorkAndDropsTheRest) {
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    // Declared outside the block so that both handles outlive the pool and can be examined after
    // it is gone.
    Task<int> running, queued;
    std::thread opener;
    {
        WorkerPool pool(1);
        std::promise<void> started;
        running = pool.Submit([gate, &started] {
            started.set_value();
            gate.wait();
            return 1;
        });
        queued = pool.Submit([] { return 2; });
        // Once the only worker is known to be inside the first task, the second must still be in
        // the queue.
        started.get_future().wait();
        // Another thread has to open the gate, because this one will be blocked in the pool's
        // destructor until the running task ends.
        opener = std::thread([&go] {
            // The delay lets the destructor begin while the worker is still held. Were the gate
            // opened earlier, the worker could go on to run the queued task.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            go.set_value();
        });
    }  // waits for `running`
    opener.join();
    ASSERT_TRUE(running.ready());
    EXPECT_EQ(running.Get(), 1);
    ASSERT_TRUE(queued.ready()) << "a dropped task reports it, never hangs";
    // The dropped task's Get throws, as a std::future does when its promise is broken, instead of
    // returning 2.
    EXPECT_THROW(queued.Get(), std::future_error);
}

}  // namespace
