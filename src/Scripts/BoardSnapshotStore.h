#pragma once
// BoardSnapshotStore: the board snapshot's file in the persistent data directory,
// "boardSnapshot.json". Written atomically (temporary file, sync, rename), so a kill at any
// moment leaves the previous snapshot or the new one. A file that cannot be read is moved
// aside as "boardSnapshot.json.damaged" with a log line and is never offered again.

#include "Scripts/BoardSnapshot.h"

#include <filesystem>
#include <optional>
#include <string>

class BoardSnapshotStore {
  public:
    static constexpr const char* kFileName = "boardSnapshot.json";
    static constexpr const char* kDamagedSuffix = ".damaged";

    static std::filesystem::path Path();
    static std::filesystem::path DamagedPath();
    /// The build's version, the stamp a snapshot must carry to be read back.
    static std::string AppVersion();

    /// False, with a log line, when the file could not be written; the old one then stays.
    static bool Write(const BoardSnapshot& snapshot);
    /// The snapshot on disk; none when there is no file, or when it cannot be read (then it
    /// is moved aside).
    static std::optional<BoardSnapshot> Read();
    static bool Exists();
    /// The game it held is over: nothing is offered again.
    static void Remove();
};
