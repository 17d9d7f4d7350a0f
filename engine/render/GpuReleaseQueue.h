#pragma once
// Ids of CPU-side resources (textures, meshes) that were destroyed; the device frees its
// copies when it next begins a frame. Resources do not know which device holds them.

#include <cstdint>
#include <vector>

namespace engine {

class GpuReleaseQueue {
  public:
    static void Push(uint64_t resourceId) { Pending().push_back(resourceId); }
    static std::vector<uint64_t> Take() {
        std::vector<uint64_t> out;
        out.swap(Pending());
        return out;
    }
    /// Unique ids for resources, shared by every kind so one map can hold them all.
    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

  private:
    // Never destroyed: resources held by statics are released during exit, after it.
    static std::vector<uint64_t>& Pending() {
        static auto* pending = new std::vector<uint64_t>();
        return *pending;
    }
};

}  // namespace engine
