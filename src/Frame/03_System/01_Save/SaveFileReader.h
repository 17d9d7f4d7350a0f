#pragma once
// ReadSaveFile<T>: one record file into its record, with no side effects: no logging, no
// cache, nothing written. SaveManager reads every record through it, and so does the
// savetool, so a file the tool calls good is one the game can load.

#include "Frame/03_System/01_Save/SaveFormat.h"
#include "engine/serialization/Nrbf.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

enum class SaveFileStatus {
    Ok,
    Missing,     ///< nothing at the path
    Unreadable,  ///< something is there but could not be read: the disk, permissions, or
                 ///< not a regular file (a directory, a FIFO, a device)
    Corrupt,     ///< the bytes are not a record of the expected type
};

/// "ok", "missing", "unreadable", "corrupt".
std::string_view SaveFileStatusName(SaveFileStatus status);

/// The file's graph; `error` says why when the status is not Ok.
SaveFileStatus ReadSaveGraph(const std::filesystem::path& path,
                             const std::vector<std::string>& expectedClasses,
                             std::optional<engine::nrbf::Graph>& graph, std::string& error);

template <class T>
SaveFileStatus ReadSaveFile(const std::filesystem::path& path, std::shared_ptr<T>& record,
                            std::string& error) {
    std::optional<engine::nrbf::Graph> graph;
    const SaveFileStatus status =
        ReadSaveGraph(path, SaveFormat<T>::ExpectedClasses(), graph, error);
    if (status != SaveFileStatus::Ok) return status;
    // We never write a null stream, so one is as foreign as any other bytes.
    if (!graph->root) {
        error = "the stream holds null, not a record";
        return SaveFileStatus::Corrupt;
    }
    record = SaveFormat<T>::Read(*graph, error);
    return record ? SaveFileStatus::Ok : SaveFileStatus::Corrupt;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
