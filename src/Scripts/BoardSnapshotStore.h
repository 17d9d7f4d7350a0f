#pragma once
// BoardSnapshotStore: the board snapshot's file in the persistent data directory,
// "boardSnapshot.json". Written atomically (temporary file, sync, rename), so a kill at any
// moment leaves the previous snapshot or the new one. A file that is no snapshot of this
// build is moved aside as "boardSnapshot.json.damaged" (".damaged.1", ... when taken, so an
// earlier copy is kept) with a log line and is never offered again. One that is there but
// cannot be opened (permissions, the disk) is left where it is and not offered: nothing
// writes over it or removes it for the rest of the run. Failing writes are one line until
// a write works again.
//
// Every write goes through the engine's background file writer, so a frame pays for the
// hand-over of the values only (Post): their text is made on the writer's thread. A newer
// snapshot replaces one not yet written, whose text is then never made. Read,
// Exists and Remove are ordered after what was posted before them: a read sees the last
// snapshot posted, and a removal is never undone by an earlier write finishing late.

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

    /// Hands the snapshot to the background writer and returns at once.
    static void Post(BoardSnapshot snapshot);
    /// Waits until what was posted is on the disk; false when its write failed (the old
    /// file then stays) or nothing could be written.
    static bool Flush();
    /// Post and Flush: the snapshot is on the disk when it returns true.
    static bool Write(const BoardSnapshot& snapshot);
    /// The snapshot on disk; none when there is no file, when it is damaged (then it is
    /// moved aside) or cannot be opened (then it is left).
    static std::optional<BoardSnapshot> Read();
    static bool Exists();
    /// The game it held is over: nothing is offered again.
    static void Remove();
};
