#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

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
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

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
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return IoStatus::Fail(Errno("cannot open directory", dir));
    if (::fsync(fd.get()) != 0) return IoStatus::Fail(Errno("cannot sync directory", dir));
    return IoStatus::Ok();
}

}  // namespace

IoStatus WriteFileAtomically(const std::filesystem::path& path, const FileWriter& writer) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return IoStatus::Fail(Errno("cannot create", temp));

    DescriptorSink sink(fd.get());
    const bool filled = writer(sink);
    IoStatus status;
    if (!sink.ok()) {
        errno = sink.error();
        status = IoStatus::Fail(Errno("cannot write", temp));
    } else if (!filled) {
        status = IoStatus::Fail(fmt::format("write of {} abandoned by its writer", path.string()));
    } else if (::fsync(fd.get()) != 0) {
        status = IoStatus::Fail(Errno("cannot sync", temp));
    } else if (::close(fd.release()) != 0) {
        status = IoStatus::Fail(Errno("cannot close", temp));
    } else if (::rename(temp.c_str(), path.c_str()) != 0) {
        status = IoStatus::Fail(Errno("cannot replace", path));
    } else {
        return SyncDirectory(path.parent_path());
    }
    ::unlink(temp.c_str());
    return status;
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return WriteFileAtomically(path, [bytes](FileSink& sink) { return sink.Write(bytes); });
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomically(path, [text](FileSink& sink) { return sink.Write(text); });
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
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
    // Non-blocking only for the open and the check; the reads that follow block as usual.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return fail(Errno("cannot open", path));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return fail(Errno("cannot inspect", path));
    if (!S_ISREG(info.st_mode)) return fail(fmt::format("{} is not a regular file", path.string()));
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(Errno("cannot set up reading of", path));
    if (status) *status = IoStatus::Ok();
    return RegularFile{std::move(fd), static_cast<uint64_t>(info.st_size)};
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  IoStatus* status, uint64_t maxBytes) {
    auto fail = [&](std::string why) -> std::optional<std::vector<uint8_t>> {
        if (status) *status = IoStatus::Fail(std::move(why));
        return std::nullopt;
    };
    IoStatus opened;
    std::optional<RegularFile> file = OpenRegularFile(path, &opened);
    if (!file) return fail(std::move(opened.message));
    if (file->size > maxBytes)
        return fail(fmt::format("{} is {} bytes, more than the {} allowed", path.string(),
                                file->size, maxBytes));

    const int fd = file->descriptor.get();
    std::vector<uint8_t> bytes(static_cast<size_t>(file->size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(Errno("cannot read", path));
        if (n == 0) break;  // the file shrank meanwhile
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    if (status) *status = IoStatus::Ok();
    return bytes;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path, IoStatus* status,
                                        uint64_t maxBytes) {
    auto bytes = ReadFileBytes(path, status, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

IoStatus CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return IoStatus::Fail(
            fmt::format("cannot create directory {}: {}", path.string(), ec.message()));
    return IoStatus::Ok();
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
