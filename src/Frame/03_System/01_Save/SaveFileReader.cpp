#include "Frame/03_System/01_Save/SaveFileReader.h"

#include "engine/io/Files.h"
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

namespace VeskStudio::Frame::_03_System::_01_Save {

namespace fs = std::filesystem;

namespace {
/// Record files are a few kilobytes; anything this large is not one of ours.
constexpr uint64_t kMaxRecordBytes = 16u << 20;
}  // namespace

std::string_view SaveFileStatusName(SaveFileStatus status) {
    switch (status) {
        case SaveFileStatus::Ok:
            return "ok";
        case SaveFileStatus::Missing:
            return "missing";
        case SaveFileStatus::Unreadable:
            return "unreadable";
        case SaveFileStatus::Corrupt:
            return "corrupt";
    }
    return "?";
}

SaveFileStatus ReadSaveGraph(const fs::path& path, const std::vector<std::string>& expectedClasses,
                             std::optional<engine::nrbf::Graph>& graph, std::string& error) {
    // Only nothing at the path is missing: a directory, a FIFO or a device standing there
    // is reported as what it is, and a path we may not look at as unreadable.
    std::error_code ec;
    const fs::file_status what = fs::status(path, ec);
    if (what.type() == fs::file_type::not_found) {
        error = "no such file";
        return SaveFileStatus::Missing;
    }
    if (ec) {
        error = fmt::format("cannot inspect {}: {}", path.string(), ec.message());
        return SaveFileStatus::Unreadable;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > kMaxRecordBytes) {
        error = fmt::format("{} bytes, larger than any record", size);
        return SaveFileStatus::Corrupt;
    }
    engine::IoStatus io;
    const auto bytes = engine::ReadFileBytes(path, &io, kMaxRecordBytes);
    if (!bytes) {
        error = io.message;
        return SaveFileStatus::Unreadable;
    }
    graph = engine::nrbf::Reader::Read(*bytes, {expectedClasses, {}}, &error);
    return graph ? SaveFileStatus::Ok : SaveFileStatus::Corrupt;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
