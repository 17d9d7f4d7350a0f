#pragma once
// Ids of CPU-side resources (textures, meshes) that were destroyed; the device frees its
// copies when it next begins a frame. Resources do not know which device holds them.
// Pictures are painted on worker threads too, so both ends are safe from any thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class GpuReleaseQueue {
  public:
    static void Push(uint64_t resourceId) {
        Queue& q = Pending();
        std::lock_guard lock(q.mutex);
        q.ids.push_back(resourceId);
    }
    static std::vector<uint64_t> Take() {
        Queue& q = Pending();
        std::vector<uint64_t> out;
        std::lock_guard lock(q.mutex);
        out.swap(q.ids);
        return out;
    }
    /// Unique ids for resources, shared by every kind so one map can hold them all.
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed) + 1;
    }

  private:
    struct Queue {
        std::mutex mutex;
        std::vector<uint64_t> ids;
    };
    // Never destroyed: resources held by statics are released during exit, after it.
    static Queue& Pending() {
        static auto* pending = new Queue();
        return *pending;
    }
};

}  // namespace engine
