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

/// The snapshot file whose writes are failing, told once until one works again: a full
/// disk fails every write, and each names another temporary file.
std::filesystem::path& FailingFile() {
    static std::filesystem::path failing;
    return failing;
}

/// A snapshot that is there but could not be opened this run: it may open at the next
/// start, so nothing writes over it or removes it meanwhile.
std::filesystem::path& HeldFile() {
    static std::filesystem::path held;
    return held;
}

bool Held() {
    return !HeldFile().empty() && HeldFile() == BoardSnapshotStore::Path();
}

/// Told on the game's thread, where logging is; `failure` is the writer's word, if any.
void NoteWriteOutcome(const std::optional<std::string>& failure) {
    const std::filesystem::path path = BoardSnapshotStore::Path();
    if (failure) {
        if (FailingFile() == path) return;
        FailingFile() = path;
        engine::Log::Warning("board snapshot not written: {}", *failure);
        return;
    }
    if (FailingFile() != path || Writer().Failing(path)) return;
    FailingFile().clear();
    engine::Log::Info("board snapshot is written again");
}

void MoveAside(const std::filesystem::path& path, std::string why) {
    // A parser's message quotes what it read; a line is enough to say what was wrong.
    if (why.size() > 160) why = why.substr(0, 160) + "...";
    engine::IoStatus status;
    const std::optional<std::filesystem::path> aside =
        engine::MoveAside(path, BoardSnapshotStore::kDamagedSuffix, &status);
    if (!aside) {
        // Not even movable: remove it so that it is not offered at every start.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        engine::Log::Warning("board snapshot {} cannot be read ({}) and was removed", path.string(),
                             why);
        return;
    }
    engine::Log::Warning("board snapshot {} cannot be read ({}); moved aside as {}", path.string(),
                         why, aside->filename().string());
}

void Hold(const std::filesystem::path& path, const std::string& why) {
    if (HeldFile() == path) return;
    HeldFile() = path;
    engine::Log::Warning(
        "board snapshot {} cannot be opened ({}); it is left where it is, not offered, and "
        "nothing is written over it this run",
        path.string(), why);
}

/// Whether what stands at `path` is a file that could be ours (a regular one, or a link to
/// one); anything else is no snapshot.
bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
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

void BoardSnapshotStore::Post(BoardSnapshot snapshot) {
    NoteWriteOutcome(Writer().TakeFailure(Path()));
    if (Held()) return;
    // The text is made on the writer's thread: the frame hands over plain values.
    Writer().Post(Path(), [snapshot = std::move(snapshot), version = AppVersion()] {
        return EncodeBoardSnapshot(snapshot, version);
    });
}

bool BoardSnapshotStore::Flush() {
    const engine::IoStatus status = Writer().Flush(Path());
    NoteWriteOutcome(status ? std::nullopt : std::optional<std::string>(status.message));
    return status.ok && !Held();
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
    if (!IsRegularFile(path)) {
        MoveAside(path, std::string("it is ") + std::string(engine::FileTypeName(path)));
        return std::nullopt;
    }
    engine::IoStatus status;
    std::optional<engine::RegularFile> opened = engine::OpenRegularFile(path, &status);
    if (!opened) {
        Hold(path, status.message);
        return std::nullopt;
    }
    if (HeldFile() == path) HeldFile().clear();
    std::optional<std::string> text = engine::ReadFileText(path, &status, kMaxBytes);
    if (!text) {
        // Too large to be ours, or it went while we looked.
        if (opened->size > kMaxBytes) MoveAside(path, status.message);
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
    if (Held()) return;
    const engine::IoStatus status = Writer().Remove(Path());
    if (!status) engine::Log::Warning("board snapshot not removed: {}", status.message);
}
