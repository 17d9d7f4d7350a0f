#include "engine/serialization/JsonFile.h"

#include "engine/io/Files.h"

#include <fmt/format.h>

#include <system_error>

namespace engine::json {

FileRead ReadFile(const std::filesystem::path& path, const FileLimits& limits) {
    FileRead read;
    std::error_code ec;
    // stat() does not open, so asking cannot block on a FIFO either.
    if (!std::filesystem::exists(path, ec) && !ec) return read;

    IoStatus io;
    std::optional<std::string> text = ReadFileText(path, &io, limits.maxBytes);
    if (!text) {
        read.status = FileRead::Status::Refused;
        read.message = std::move(io.message);
        const bool regular = std::filesystem::is_regular_file(path, ec);
        read.unreadable = !regular || std::filesystem::file_size(path, ec) <= limits.maxBytes;
        return read;
    }
    if (text->empty()) {
        read.status = FileRead::Status::Empty;
        return read;
    }
    if (NestingDepth(*text, limits.maxDepth) > limits.maxDepth) {
        read.status = FileRead::Status::Refused;
        read.message =
            fmt::format("{} nests deeper than {} levels", path.string(), limits.maxDepth);
        return read;
    }
    read.value = Parse(*text, &read.message, limits.maxDepth);
    read.status = read.value ? FileRead::Status::Ok : FileRead::Status::Malformed;
    return read;
}

}  // namespace engine::json
