#include "engine/io/BackgroundFileWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        // Set under the lock, so the worker cannot test its condition, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::Post(std::filesystem::path path, std::string bytes) {
    Enqueue({std::move(path), std::move(bytes), nullptr});
}

void BackgroundFileWriter::Post(std::filesystem::path path, Producer produce) {
    Enqueue({std::move(path), std::string(), std::move(produce)});
}

void BackgroundFileWriter::Enqueue(Job job) {
    Job replaced;  // freed after the lock
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Job& j) { return j.path == job.path; });
        if (same != pending_.end()) {
            replaced = std::exchange(*same, std::move(job));
        } else {
            pending_.push_back(std::move(job));
        }
#ifndef ENGINE_NO_THREADS
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
#endif
    }
#ifdef ENGINE_NO_THREADS
    // No thread to hand it to: the write runs now, on the frame that posted it.
    Run();
#else
    work_.notify_one();
#endif
}

IoStatus BackgroundFileWriter::Flush(const std::filesystem::path& path) {
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !Busy(path); });
    }
    // TakeFailure locks the mutex itself, and std::mutex is not recursive, so the lock above has
    // to be released by now.
    if (std::optional<std::string> why = TakeFailure(path)) return IoStatus::Fail(std::move(*why));
    return IoStatus::Ok();
}

IoStatus BackgroundFileWriter::Remove(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    std::erase_if(pending_, [&](const Job& j) { return j.path == path; });
    // A write already under way renames its file into place when it ends: remove after it.
    done_.wait(lock, [&] { return writing_ != path; });
    std::erase_if(failures_, [&](const Failure& f) { return f.path == path; });
    std::error_code ec;
    // The lock is still held, so the worker cannot start another write of this path during the
    // removal. A missing file sets no error.
    std::filesystem::remove(path, ec);
    if (ec) return IoStatus::Fail(fmt::format("cannot remove {}: {}", path.string(), ec.message()));
    return IoStatus::Ok();
}

std::optional<std::string> BackgroundFileWriter::TakeFailure(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    auto failed = std::find_if(failures_.begin(), failures_.end(),
                               [&](const Failure& f) { return f.path == path; });
    if (failed == failures_.end()) return std::nullopt;
    std::string why = std::move(failed->message);
    failures_.erase(failed);
    return why;
}

bool BackgroundFileWriter::Failing(const std::filesystem::path& path) const {
    std::lock_guard lock(mutex_);
    return std::find(failing_.begin(), failing_.end(), path) != failing_.end();
}

uint64_t BackgroundFileWriter::writesDone() const {
    std::lock_guard lock(mutex_);
    return writesDone_;
}

bool BackgroundFileWriter::Busy(const std::filesystem::path& path) const {
    return writing_ == path || std::any_of(pending_.begin(), pending_.end(),
                                           [&](const Job& j) { return j.path == path; });
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
#ifdef ENGINE_NO_THREADS
        if (pending_.empty()) return;
#else
        work_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
#endif
        // Pending writes go to the disk before the thread ends: the last snapshot is kept.
        if (pending_.empty()) return;
        Job job = std::move(pending_.front());
        pending_.erase(pending_.begin());
        writing_ = job.path;
        lock.unlock();
        if (job.produce) job.bytes = job.produce();
        IoStatus status = WriteFileAtomically(job.path, job.bytes);
        lock.lock();
        writing_.clear();
        ++writesDone_;
        std::erase(failing_, job.path);
        if (!status) failing_.push_back(job.path);
        if (!status) {
            // A disk that keeps failing says the same each time: the last word is kept.
            std::erase_if(failures_, [&](const Failure& f) { return f.path == job.path; });
            failures_.push_back({std::move(job.path), std::move(status.message)});
        }
        done_.notify_all();
    }
}

}  // namespace engine
