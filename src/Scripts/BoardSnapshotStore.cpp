#include "Scripts/BoardSnapshotStore.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"

#include <system_error>

namespace {

/// A snapshot of a full board is a few tens of kilobytes; anything far larger is not one.
constexpr uint64_t kMaxBytes = 4u << 20;

engine::BackgroundFileWriter& Writer() {
    return engine::Engine::Current().fileWriter();
}

/// A background write's failure is told on the game's thread, where logging is.
void LogFailedWrite() {
    if (std::optional<std::string> why = Writer().TakeFailure(BoardSnapshotStore::Path()))
        engine::Log::Warning("board snapshot not written: {}", *why);
}

void MoveAside(const std::filesystem::path& path, std::string why) {
    // A parser's message quotes what it read; a line is enough to say what was wrong.
    if (why.size() > 160) why = why.substr(0, 160) + "...";
    std::error_code ec;
    const std::filesystem::path aside = BoardSnapshotStore::DamagedPath();
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        // Not even movable: remove it so that it is not offered at every start.
        std::filesystem::remove(path, ec);
        engine::Log::Warning("board snapshot {} cannot be read ({}) and was removed", path.string(),
                             why);
        return;
    }
    engine::Log::Warning("board snapshot {} cannot be read ({}); moved aside as {}", path.string(),
                         why, aside.filename().string());
}

}  // namespace

std::filesystem::path BoardSnapshotStore::Path() {
    return engine::Application::persistentDataPath() / kFileName;
}

std::filesystem::path BoardSnapshotStore::DamagedPath() {
    return engine::Application::persistentDataPath() / (std::string(kFileName) + kDamagedSuffix);
}

std::string BoardSnapshotStore::AppVersion() {
    return engine::Application::version();
}

void BoardSnapshotStore::Post(const BoardSnapshot& snapshot) {
    LogFailedWrite();
    Writer().Post(Path(), EncodeBoardSnapshot(snapshot, AppVersion()));
}

bool BoardSnapshotStore::Flush() {
    const engine::IoStatus status = Writer().Flush(Path());
    if (!status) engine::Log::Warning("board snapshot not written: {}", status.message);
    return status.ok;
}

bool BoardSnapshotStore::Write(const BoardSnapshot& snapshot) {
    Post(snapshot);
    return Flush();
}

std::optional<BoardSnapshot> BoardSnapshotStore::Read() {
    Flush();
    const std::filesystem::path path = Path();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    engine::IoStatus status;
    std::optional<std::string> text = engine::ReadFileText(path, &status, kMaxBytes);
    if (!text) {
        MoveAside(path, status.message);
        return std::nullopt;
    }
    std::string why;
    std::optional<BoardSnapshot> snapshot = DecodeBoardSnapshot(*text, AppVersion(), &why);
    if (!snapshot) MoveAside(path, why);
    return snapshot;
}

bool BoardSnapshotStore::Exists() {
    Flush();
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(Path(), ec));
}

void BoardSnapshotStore::Remove() {
    const engine::IoStatus status = Writer().Remove(Path());
    if (!status) engine::Log::Warning("board snapshot not removed: {}", status.message);
}
