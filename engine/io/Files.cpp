#include "engine/io/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <utility>

namespace engine {

namespace {
AtomicWriteObserver gAtomicWriteObserver = nullptr;

// Reads errno when called, so call it before anything else that could change errno.
std::string Errno(std::string_view what, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

/// An open descriptor that is closed however the scope ends.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership so that the caller can close the descriptor itself and check the result.
    // The destructor then sees -1 and does not close a number that may have been reused by then.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Writes everything it is given, however many calls that takes: if 4 of 10 bytes are accepted, the
// next call offers the other 6. The first error sticks and later writes do nothing. Its errno is
// stored, because the code that fills the sink may change errno before anyone looks.
class DescriptorSink final : public FileSink {
  public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    bool Write(std::span<const uint8_t> bytes) override {
        size_t done = 0;
        while (ok_ && done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok_ = false;
                error_ = errno;
                break;
            }
            done += static_cast<size_t>(n);
        }
        return ok_;
    }
    bool ok() const { return ok_; }
    int error() const { return error_; }

  private:
    int fd_;
    bool ok_ = true;
    int error_ = 0;
};

/// A rename is only durable once the directory entry itself reaches the disk.
IoStatus SyncDirectory(const std::filesystem::path& dir) {
    // A path with no parent part gives an empty `dir`, which means the current directory.
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return IoStatus::Fail(Errno("cannot open directory", dir));
    if (::fsync(fd.get()) != 0) return IoStatus::Fail(Errno("cannot sync directory", dir));
    return IoStatus::Ok();
}

// Writes may run on a background writer's thread while a test installs faults.
std::mutex& FaultsMutex() {
    static std::mutex mutex;
    return mutex;
}

FileFaults& Faults() {
    static FileFaults faults;
    return faults;
}

/// errno from the injected fault for `path`, or 0.
int InjectedFault(std::function<int(const std::filesystem::path&)> FileFaults::*which,
                  const std::filesystem::path& path) {
    // The hook is copied under the lock and called outside it, so it may take its time or install
    // faults itself without a deadlock, and swapping the faults cannot destroy it while it runs.
    std::function<int(const std::filesystem::path&)> hook;
    {
        std::lock_guard lock(FaultsMutex());
        hook = Faults().*which;
    }
    return hook ? hook(path) : 0;
}

/// Fails every write once the injected fault says so, as a full disk would.
class FaultySink final : public FileSink {
  public:
    FaultySink(FileSink& inner, int error) : inner_(inner), error_(error) {}
    bool Write(std::span<const uint8_t> bytes) override {
        if (error_ == 0) return inner_.Write(bytes);
        // Set only when a write is attempted; a writer that writes nothing never meets the fault.
        failed_ = true;
        return false;
    }
    bool failed() const { return failed_; }
    int error() const { return error_; }

  private:
    FileSink& inner_;
    int error_;
    bool failed_ = false;
};

/// "<name>.tmp.XXXXXX" beside `path`, with a suffix no other process can guess.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    thread_local std::mt19937_64 random{
        std::random_device{}()};  // writes run on more than one thread
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix = ".tmp.";
    for (int i = 0; i < 8; ++i) suffix += kAlphabet[random() % (sizeof kAlphabet - 1)];
    std::filesystem::path temp = path;
    temp += suffix;
    return temp;
}

/// Runs `attempt` on fresh temporary names until one is free; the name used, or empty.
std::filesystem::path OnFreshName(
    const std::filesystem::path& path,
    const std::function<bool(const std::filesystem::path&)>& attempt) {
    constexpr int kAttempts = 100;
    for (int i = 0; i < kAttempts; ++i) {
        const std::filesystem::path temp = TemporaryName(path);
        if (attempt(temp)) return temp;
        if (errno != EEXIST) break;
    }
    return {};
}

/// Removes what killed writes of `path` left: "<name>.tmp" and "<name>.tmp.*". unlink never
/// follows a link, and directories are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    // For "save.dat" this matches "save.dat.tmp" and "save.dat.tmp.x1" but not "save.dat.tmpl". It
    // cannot tell a leftover from a temporary in use, so two writes of one path must not overlap.
    const std::string name = path.filename().string();
    const std::string exact = name + ".tmp";
    const std::string prefix = exact + ".";
    const std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    // If the directory cannot be opened, `ec` takes the error and the loop has nothing to visit.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName != exact && entryName.rfind(prefix, 0) != 0) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            ::unlink(entry.path().c_str());
    }
}

/// Copies that could not be kept, told once each until keeping one works again: a blocked
/// copy fails at every save.
class KeepFailures {
  public:
    void Failed(const std::filesystem::path& path, const std::string& why) {
        {
            std::lock_guard lock(mutex_);
            if (!failing_.insert(path).second) return;
        }
        Log::Warning("cannot keep the previous {}: {}", path.string(), why);
    }
    void Kept(const std::filesystem::path& path) {
        {
            std::lock_guard lock(mutex_);
            if (failing_.erase(path) == 0) return;
        }
        Log::Info("the previous {} is kept again", path.string());
    }

  private:
    std::mutex mutex_;
    std::set<std::filesystem::path> failing_;
};

KeepFailures& KeepFailuresSoFar() {
    static KeepFailures failures;
    return failures;
}

/// Keeps the file at `path` (when it is a regular one) as `keepAs`, replacing what was there.
void KeepPrevious(const std::filesystem::path& path, const std::filesystem::path& keepAs) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    RemoveStaleTemporaries(keepAs);
    // Kept already (a write killed after keeping it): a rename between two links of one
    // file would do nothing and leave the new link behind.
    struct stat kept {};
    if (::lstat(keepAs.c_str(), &kept) == 0 && kept.st_ino == info.st_ino &&
        kept.st_dev == info.st_dev)
        return;
    const std::filesystem::path link = OnFreshName(keepAs, [&](const std::filesystem::path& t) {
        return ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, t.c_str(), 0) == 0;
    });
    if (!link.empty() && ::rename(link.c_str(), keepAs.c_str()) == 0)
        return KeepFailuresSoFar().Kept(path);
    if (!link.empty()) ::unlink(link.c_str());
    // Storage without hard links: a copy does as well.
    IoStatus status;
    if (auto bytes = ReadFileBytes(path, &status)) status = WriteFileAtomically(keepAs, *bytes);
    if (status)
        KeepFailuresSoFar().Kept(path);
    else
        KeepFailuresSoFar().Failed(path, status.message);
}

}  // namespace

void SetAtomicWriteObserver(AtomicWriteObserver observer) {
    gAtomicWriteObserver = observer;
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, const FileWriter& writer,
                             const std::filesystem::path& keepPreviousAs) {
    RemoveStaleTemporaries(path);
    int created = -1;
    const std::filesystem::path temp = OnFreshName(path, [&](const std::filesystem::path& t) {
        created = ::open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        return created >= 0;
    });
    if (temp.empty()) return IoStatus::Fail(Errno("cannot create a temporary file for", path));
    Fd fd(created);

    DescriptorSink descriptor(fd.get());
    FaultySink sink(descriptor, InjectedFault(&FileFaults::write, path));
    const bool filled = writer(sink);
    IoStatus status;
    if (sink.failed() || !descriptor.ok()) {
        errno = sink.failed() ? sink.error() : descriptor.error();
        status = IoStatus::Fail(Errno("cannot write", temp));
    } else if (!filled) {
        status = IoStatus::Fail(fmt::format("write of {} abandoned by its writer", path.string()));
    } else if (::fsync(fd.get()) != 0) {
        status = IoStatus::Fail(Errno("cannot sync", temp));
    } else if (::close(fd.release()) != 0) {
        status = IoStatus::Fail(Errno("cannot close", temp));
    } else {
        if (!keepPreviousAs.empty()) KeepPrevious(path, keepPreviousAs);
        if (::rename(temp.c_str(), path.c_str()) == 0) {
            status = SyncDirectory(path.parent_path());
            if (status && gAtomicWriteObserver) gAtomicWriteObserver(path);
            return status;
        }
        status = IoStatus::Fail(Errno("cannot replace", path));
    }
    ::unlink(temp.c_str());
    return status;
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             const std::filesystem::path& keepPreviousAs) {
    // The lambda holds only a view of the bytes, which is enough because the writer runs before
    // this call returns.
    return WriteFileAtomically(
        path, [bytes](FileSink& sink) { return sink.Write(bytes); }, keepPreviousAs);
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomically(path, [text](FileSink& sink) { return sink.Write(text); });
}

namespace {
/// rename() that fails with EEXIST instead of replacing what stands at `to`.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system without the flag: look first (a race could replace a copy, never the file).
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}
}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view suffix, IoStatus* status) {
    constexpr int kMaxCopies = 10'000;
    for (int n = 0; n < kMaxCopies; ++n) {
        std::filesystem::path aside = path;
        aside += std::string(suffix) + (n == 0 ? "" : "." + std::to_string(n));
        if (RenameNoReplace(path, aside) == 0) {
            if (status) *status = IoStatus::Ok();
            return aside;
        }
        if (errno != EEXIST) {
            if (status) *status = IoStatus::Fail(Errno("cannot move aside", path));
            return std::nullopt;
        }
    }
    if (status)
        *status = IoStatus::Fail(fmt::format("cannot move aside {}: {} copies are kept already",
                                             path.string(), kMaxCopies));
    return std::nullopt;
}

std::optional<uint64_t> AvailableBytes(const std::filesystem::path& path) {
    {
        std::function<std::optional<uint64_t>(const std::filesystem::path&)> hook;
        {
            std::lock_guard lock(FaultsMutex());
            hook = Faults().availableBytes;
        }
        if (hook) return hook(path);
    }
    std::filesystem::path existing = path;
    std::error_code ec;
    while (!existing.empty() && !std::filesystem::exists(existing, ec))
        existing = existing.has_parent_path() && existing.parent_path() != existing
                       ? existing.parent_path()
                       : std::filesystem::path();
    struct statvfs info {};
    if (::statvfs(existing.empty() ? "." : existing.c_str(), &info) != 0) return std::nullopt;
    return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
}

std::string_view FileTypeName(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows links, so a link to a directory is "a directory". Any failure of stat, not just
    // a missing file, gives "nothing".
    if (::stat(path.c_str(), &info) != 0) return "nothing";
    if (S_ISREG(info.st_mode)) return "a regular file";
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISCHR(info.st_mode)) return "a character device";
    if (S_ISBLK(info.st_mode)) return "a block device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "not a regular file";
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, assigning an object to itself would close the descriptor it is meant to
    // keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

std::optional<RegularFile> OpenRegularFile(const std::filesystem::path& path, IoStatus* status) {
    auto fail = [&](std::string why) -> std::optional<RegularFile> {
        if (status) *status = IoStatus::Fail(std::move(why));
        return std::nullopt;
    };
    if (const int injected = InjectedFault(&FileFaults::openForRead, path)) {
        errno = injected;
        return fail(Errno("cannot open", path));
    }
    auto notRegular = [&] {
        return fail(fmt::format("{} is {}, not a regular file", path.string(), FileTypeName(path)));
    };
    // Non-blocking only for the open and the check; the reads that follow block as usual.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // open itself refuses some file types with these codes, for example ENXIO for a socket. They
    // get the message that names the type. A FIFO opens at once thanks to O_NONBLOCK and is turned
    // away by the check below.
    if (fd.get() < 0 && (errno == ENXIO || errno == EISDIR)) return notRegular();
    if (fd.get() < 0) return fail(Errno("cannot open", path));
    struct stat info {};
    // Inspects the open descriptor rather than the path, so the answer holds for the very file
    // that will be read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return fail(Errno("cannot inspect", path));
    if (!S_ISREG(info.st_mode)) return notRegular();
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // Clears only O_NONBLOCK and leaves the other flags as they were.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(Errno("cannot set up reading of", path));
    if (status) *status = IoStatus::Ok();
    // The size is the one at opening; readers must allow for a file that changes afterwards.
    return RegularFile{std::move(fd), static_cast<uint64_t>(info.st_size)};
}

ScopedFileFaults::ScopedFileFaults(FileFaults faults) {
    std::lock_guard lock(FaultsMutex());
    // The faults replaced here come back in the destructor, so nested scopes must end in reverse
    // order of creation.
    previous_ = std::exchange(Faults(), std::move(faults));
}

ScopedFileFaults::~ScopedFileFaults() {
    std::lock_guard lock(FaultsMutex());
    Faults() = std::move(previous_);
}

namespace {
/// Fills `bytes` from `offset` on, stopping early where the file ends; how many were read,
/// or nullopt on an error (errno says which).
std::optional<size_t> ReadAt(int fd, uint64_t offset, std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  IoStatus* status, uint64_t maxBytes) {
    auto fail = [&](std::string why) -> std::optional<std::vector<uint8_t>> {
        if (status) *status = IoStatus::Fail(std::move(why));
        return std::nullopt;
    };
    IoStatus opened;
    std::optional<RegularFile> file = OpenRegularFile(path, &opened);
    if (!file) return fail(std::move(opened.message));
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (file->size > maxBytes)
        return fail(fmt::format("{} is {} bytes, more than the {} allowed", path.string(),
                                file->size, maxBytes));

    std::vector<uint8_t> bytes(static_cast<size_t>(file->size));
    const std::optional<size_t> done = ReadAt(file->descriptor.get(), 0, bytes);
    if (!done) return fail(Errno("cannot read", path));
    // Bytes appended after the file was opened are not read, as the buffer has the size seen then.
    bytes.resize(*done);  // the file may have shrunk meanwhile
    if (status) *status = IoStatus::Ok();
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadFileRange(const std::filesystem::path& path,
                                                  uint64_t offset, uint64_t size,
                                                  IoStatus* status) {
    auto fail = [&](std::string why) -> std::optional<std::vector<uint8_t>> {
        if (status) *status = IoStatus::Fail(std::move(why));
        return std::nullopt;
    };
    IoStatus opened;
    std::optional<RegularFile> file = OpenRegularFile(path, &opened);
    if (!file) return fail(std::move(opened.message));
    if (offset > file->size || size > file->size - offset)
        return fail(fmt::format("{} is {} bytes: no {} bytes at {}", path.string(), file->size,
                                size, offset));

    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const std::optional<size_t> done = ReadAt(file->descriptor.get(), offset, bytes);
    if (!done) return fail(Errno("cannot read", path));
    if (*done < bytes.size())
        return fail(fmt::format("{} shrank while it was read", path.string()));
    if (status) *status = IoStatus::Ok();
    return bytes;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path, IoStatus* status,
                                        uint64_t maxBytes) {
    auto bytes = ReadFileBytes(path, status, maxBytes);
    if (!bytes) return std::nullopt;
    // The bytes are copied unchanged: no check of the encoding and no conversion of line ends.
    return std::string(bytes->begin(), bytes->end());
}

IoStatus CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    // A directory that already exists is not an error.
    std::filesystem::create_directories(path, ec);
    if (ec)
        return IoStatus::Fail(
            fmt::format("cannot create directory {}: {}", path.string(), ec.message()));
    return IoStatus::Ok();
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    // Links are followed. A directory gives false, and so does a path that cannot be examined,
    // since `ec` absorbs the error instead of letting it throw.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
