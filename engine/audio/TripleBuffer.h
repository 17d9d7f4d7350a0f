#pragma once
// TripleBuffer<T>: one writer thread hands whole values to one reader thread without locks
// or allocation. The writer fills Back() and Publishes; the reader calls Consume() and
// reads Front(), always the newest published value. A slot the writer gets back holds
// stale data, so the writer rewrites all of it each time.

#include <atomic>
#include <cstdint>

namespace engine {

template <class T>
class TripleBuffer {
  public:
    T& Back() { return slots_[back_]; }
    void Publish() { back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex; }

    /// True when a newer value was taken.
    bool Consume() {
        if (!(middle_.load(std::memory_order_acquire) & kFresh)) return false;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        return true;
    }
    const T& Front() const { return slots_[front_]; }

  private:
    static constexpr uint8_t kIndex = 3;
    static constexpr uint8_t kFresh = 4;

    T slots_[3]{};
    uint8_t back_ = 0;   ///< writer's
    uint8_t front_ = 1;  ///< reader's
    std::atomic<uint8_t> middle_{2};
};

}  // namespace engine
