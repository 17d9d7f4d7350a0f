#pragma once
// What a careless or hostile hand can leave where the game reads its data: a FIFO, JSON
// nested far too deep. Shared by the test layers.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace hostile {

inline bool MakeFifo(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

/// `levels` objects, each the only member "a" of the one around it: {"a":{"a":...1...}}.
inline std::string NestedObjects(size_t levels) {
    std::string text;
    text.reserve(levels * 6 + 1);
    for (size_t i = 0; i < levels; ++i) text += "{\"a\":";
    text += '1';
    text.append(levels, '}');
    return text;
}

/// A reader stuck on a FIFO would wait for a writer for ever. While alive, this waits
/// `patience` and then lets any such reader go by opening and closing the write end (the
/// reader's open() returns and its reads see the end), and remembers that it had to.
class FifoWatchdog {
  public:
    explicit FifoWatchdog(std::filesystem::path fifo,
                          std::chrono::milliseconds patience = std::chrono::seconds(5))
        : fifo_(std::move(fifo)), thread_([this, patience] { Watch(patience); }) {}
    ~FifoWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    /// Whether a reader was still waiting on the FIFO after the patience ran out.
    bool Fired() const { return fired_; }

  private:
    void Watch(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return done_; })) return;
        while (!done_) {
            // Succeeds only while a reader has the FIFO open or is opening it.
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                fired_ = true;
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    std::filesystem::path fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

}  // namespace hostile
