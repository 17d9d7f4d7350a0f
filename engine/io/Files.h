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

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             const std::filesystem::path& keepPreviousAs = {});
IoStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
IoStatus WriteFileAtomically(const std::filesystem::path& path, const FileWriter& writer,
                             const std::filesystem::path& keepPreviousAs = {});

/// Opens a regular file for reading without blocking on what is not one (a FIFO, a
/// device): the descriptor (the caller closes it), or -1 with `status` saying why, naming
/// what stands at the path ("... is a directory, not a regular file").
int OpenRegularFile(const std::filesystem::path& path, IoStatus* status = nullptr);
/// "a directory", "a FIFO", "a character device", ...; "a regular file"; "nothing".
std::string_view FileTypeName(const std::filesystem::path& path);

/// The whole file; empty with `status` set when it cannot be read. Files larger than
/// `maxBytes` are refused, so a bad file cannot make us allocate without bound.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  IoStatus* status = nullptr,
                                                  uint64_t maxBytes = 64u << 20);
std::optional<std::string> ReadFileText(const std::filesystem::path& path,
                                        IoStatus* status = nullptr, uint64_t maxBytes = 64u << 20);

/// Creates the directory and its parents; fine when it exists already.
IoStatus CreateDirectories(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

/// Disk failures on demand, for tests: each hook gets the path and returns the errno to
/// fail with, or 0. `openForRead` applies to OpenRegularFile, `write` to the bytes of an
/// atomic write (given the target's path), as a full disk would fail them.
struct FileFaults {
    std::function<int(const std::filesystem::path&)> openForRead{};
    std::function<int(const std::filesystem::path&)> write{};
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
