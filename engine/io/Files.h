#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomically writes a temporary file beside the target, flushes it to the disk,
// renames it over the target and syncs the directory: after a crash at any point the
// target holds either its old bytes or its new ones, never a mix. Use it for every record
// file. The temporary file gets a fresh name ("<name>.tmp.XXXXXX") created exclusively, so
// nothing planted beside the target (a link, a directory) is written through or in the
// way; temporaries a killed write left behind go at the next write of that file. Given
// `keepPreviousAs`, the file being replaced stays under that name (a hard link, or a copy
// where links are not supported). Failures come back as an IoStatus with a message;
// nothing throws.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct IoStatus {
    bool ok = true;
    std::string message;  ///< why it failed, naming the path

    static IoStatus Ok() { return {}; }
    static IoStatus Fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

/// Where an atomic write's bytes go; Write returns false once the write has failed.
class FileSink {
  public:
    virtual ~FileSink() = default;
    virtual bool Write(std::span<const uint8_t> bytes) = 0;
    bool Write(std::string_view text) {
        return Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

/// Fills the sink; returning false abandons the write and leaves the target untouched.
using FileWriter = std::function<bool(FileSink&)>;

/// Told the path of each atomic write once its file is in place (a host that keeps the data
/// directory elsewhere, such as a browser's IndexedDB, copies it there). One observer at a
/// time; null for none.
using AtomicWriteObserver = void (*)(const std::filesystem::path& path);
void SetAtomicWriteObserver(AtomicWriteObserver observer);

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             const std::filesystem::path& keepPreviousAs = {});
IoStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
IoStatus WriteFileAtomically(const std::filesystem::path& path, const FileWriter& writer,
                             const std::filesystem::path& keepPreviousAs = {});

/// Moves what stands at `path` (a file, a directory, a link itself: never what a link points
/// to) to the first free name of "<name><suffix>", "<name><suffix>.1", "<name><suffix>.2",
/// ..., so an earlier copy set aside is never replaced. The name it took; empty with
/// `status` set when nothing could be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view suffix, IoStatus* status = nullptr);

/// Bytes free for an unprivileged writer on the file system holding `path` (which need
/// not exist yet: its nearest existing parent is asked); empty when that cannot be told.
std::optional<uint64_t> AvailableBytes(const std::filesystem::path& path);

/// "a directory", "a FIFO", "a character device", ...; "a regular file"; "nothing".
std::string_view FileTypeName(const std::filesystem::path& path);

/// An open descriptor, closed when its owner goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

/// A regular file open for reading, with its size when it was opened.
struct RegularFile {
    FileDescriptor descriptor;
    uint64_t size = 0;
};

/// Opens `path` for reading only when it is a regular file, and never blocks doing so: a
/// FIFO or device there would hold a plain open() until some writer came along. Empty
/// with `status` set otherwise, naming what stands there ("... is a directory, not a
/// regular file").
std::optional<RegularFile> OpenRegularFile(const std::filesystem::path& path,
                                           IoStatus* status = nullptr);

/// The whole file; empty with `status` set when it cannot be read. Only a regular file is
/// read (see OpenRegularFile), and one larger than `maxBytes` is refused before a byte is
/// read, so a bad file can neither block us nor make us allocate without bound.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  IoStatus* status = nullptr,
                                                  uint64_t maxBytes = 64u << 20);
/// `size` bytes from `offset` of a regular file (safe from any thread); empty with `status`
/// set when the file is not there, is shorter, or cannot be read.
std::optional<std::vector<uint8_t>> ReadFileRange(const std::filesystem::path& path,
                                                  uint64_t offset, uint64_t size,
                                                  IoStatus* status = nullptr);
std::optional<std::string> ReadFileText(const std::filesystem::path& path,
                                        IoStatus* status = nullptr, uint64_t maxBytes = 64u << 20);

/// Creates the directory and its parents; fine when it exists already.
IoStatus CreateDirectories(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

/// Disk failures on demand, for tests: each hook gets the path and returns the errno to
/// fail with, or 0. `openForRead` applies to OpenRegularFile, `write` to the bytes of an
/// atomic write (given the target's path), as a full disk would fail them.
/// `availableBytes`, when set, is what AvailableBytes answers.
struct FileFaults {
    std::function<int(const std::filesystem::path&)> openForRead{};
    std::function<int(const std::filesystem::path&)> write{};
    std::function<std::optional<uint64_t>(const std::filesystem::path&)> availableBytes{};
};

/// Installs `faults` for its lifetime.
class ScopedFileFaults {
  public:
    explicit ScopedFileFaults(FileFaults faults);
    ~ScopedFileFaults();
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;

  private:
    FileFaults previous_;
};

}  // namespace engine
