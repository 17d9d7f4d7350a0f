#pragma once
// BackgroundFileWriter: atomic whole-file writes (WriteFileAtomically) on a thread of its
// own, so the frame that asks for one never waits on the disk.
//
// Each path has one slot and the latest bytes win: a Post replaces bytes of the same path
// that have not been written yet, so a slow disk costs skipped versions, never a queue.
// One write runs at a time. Remove and Flush are ordered with the thread: once Remove
// returns, nothing posted before it can bring the file back; once Flush returns, what was
// posted before it is on the disk, synced. The destructor writes what is still pending and
// joins. The thread starts with the first Post; a build without threads
// (ENGINE_NO_THREADS) writes in Post instead. Failures wait for the caller's thread
// (Flush, TakeFailure): nothing is logged from the writer's.

#include "engine/io/Files.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class BackgroundFileWriter {
  public:
    BackgroundFileWriter() = default;
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    /// Makes a file's bytes on the writer's thread, just before they are written.
    using Producer = std::function<std::string()>;

    /// Hands `bytes` over to be written to `path`; returns at once.
    void Post(std::filesystem::path path, std::string bytes);
    /// As Post, with bytes that `produce` makes when their turn comes, on the writer's
    /// thread (in Post without threads): a frame then pays for the hand-over only. It must
    /// own what it reads. One replaced before its turn never runs.
    void Post(std::filesystem::path path, Producer produce);
    /// Waits until what was posted for `path` is on the disk; the last failed write of it
    /// not yet reported, if any.
    IoStatus Flush(const std::filesystem::path& path);
    /// Drops what is pending for `path`, waits for a write of it in progress, then removes
    /// the file. Fine when there is none.
    IoStatus Remove(const std::filesystem::path& path);
    /// Why the last failed write of `path` failed, when that has not been reported yet;
    /// returns at once. A failure is reported once.
    std::optional<std::string> TakeFailure(const std::filesystem::path& path);
    /// Whether the last write of `path` to finish failed (reported or not); false once one
    /// works again (a removal is no write: it leaves the answer as it was).
    bool Failing(const std::filesystem::path& path) const;
    /// Writes finished (or failed) so far; a replaced Post is never written.
    uint64_t writesDone() const;

  private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        Producer produce;  ///< makes the bytes when set
    };
    struct Failure {
        std::filesystem::path path;
        std::string message;
    };

    void Enqueue(Job job);
    void Run();
    /// Pending or being written; the caller holds the lock.
    bool Busy(const std::filesystem::path& path) const;

    mutable std::mutex mutex_;
    std::condition_variable work_;  ///< the thread waits for a job or the end
    std::condition_variable done_;  ///< callers wait for a write to finish
    std::vector<Job> pending_;
    std::filesystem::path writing_;               ///< empty while no write runs
    std::vector<Failure> failures_;               ///< the last failure of each path, unreported
    std::vector<std::filesystem::path> failing_;  ///< paths whose last write failed
    uint64_t writesDone_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
