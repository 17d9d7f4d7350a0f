#pragma once
// HostStorage: where the data directory really lives. On desktops it is the disk itself;
// in a browser it is a copy in memory that IndexedDB keeps, and a change reaches IndexedDB
// only when it is copied there (soon after it is asked for; many asks make one copy).

#include <filesystem>

namespace engine::HostStorage {

/// A file under the data directory was written (or a record committed).
void Changed();
/// The same, for an atomic write's observer (WriteFileAtomically).
void FileWritten(const std::filesystem::path& path);

}  // namespace engine::HostStorage
