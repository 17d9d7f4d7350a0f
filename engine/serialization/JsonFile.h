#pragma once
// Reading a JSON file that anyone may have put there: bounded before anything is walked.
// Only a regular file is opened (a FIFO or device at the path cannot block us), its size
// is checked before a byte is read, and its nesting before it is parsed. Every JSON file
// the game reads comes through here.

#include "engine/serialization/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::json {

struct FileLimits {
    uint64_t maxBytes = 0;
    size_t maxDepth = kMaxDepth;
};

struct FileRead {
    enum class Status {
        Ok,
        Missing,    ///< nothing at the path
        Empty,      ///< a file without a single byte
        Refused,    ///< not a regular file, unreadable, or past the limits
        Malformed,  ///< not JSON
    };
    Status status = Status::Missing;
    std::optional<Json> value;  ///< set when Ok
    /// Refused because the file is there but could not be opened or read (permissions, the
    /// disk, not a regular file), not because of the limits: it may read at another time.
    bool unreadable = false;
    /// Refused: why, naming the path. Malformed: where the parser stopped. Neither quotes
    /// anything of the file.
    std::string message;
};

FileRead ReadFile(const std::filesystem::path& path, const FileLimits& limits);

}  // namespace engine::json
