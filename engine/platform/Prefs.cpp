#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/platform/HostStorage.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

// No declared type on `value`: SQLite keeps each value's own storage class (TEXT,
// INTEGER, REAL), which is how a read tells the three kinds apart.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Every keyed statement has its key at ?1, which lets them share this. SQLITE_TRANSIENT makes
// SQLite copy the text, so the view need not outlive the call.
int BindKey(sqlite3_stmt* s, std::string_view key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

/// The files SQLite keeps for a store: the database, then its journals.
std::vector<std::filesystem::path> StoreFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files{file};
    for (const char* suffix : {"-wal", "-shm", "-journal"}) files.push_back(file.string() + suffix);
    return files;
}

/// What stands at `path` when it is not a regular file of its own ("a symbolic link", "a
/// directory", ...); empty for a regular file or nothing.
std::string NotOwnFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    return std::string(FileTypeName(path));
}

/// Result codes that say the file is no good store (rather than out of reach).
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& where) : file_(where) {
    std::error_code ec;
    if (where.has_parent_path()) std::filesystem::create_directories(where.parent_path(), ec);
    // SQLite refuses a link anywhere in the name it is given: the folders on the way are
    // the player's own (a linked home, Android's /data/user/0), so they are resolved first.
    std::filesystem::path file = where;
    if (const auto folder = std::filesystem::canonical(
            where.has_parent_path() ? where.parent_path() : std::filesystem::path("."), ec);
        !ec)
        file = folder / where.filename();
    // Only the store's own regular files are opened: a link at any of them would put the
    // store or its journal somewhere else, and a FIFO or directory is no store at all.
    std::string moved;
    bool fresh = false;  // the database itself went aside
    for (const std::filesystem::path& path : StoreFiles(file)) {
        const std::string what = NotOwnFile(path);
        if (what.empty()) continue;
        fresh = fresh || path == file;
        moved += SetAside(path, path.filename().string() + " is " + what);
    }
    std::string why;
    bool damaged = false;
    bool opened = Open(file, why, damaged);
    if (!opened && damaged) {
        // A damaged store holds nothing we can read: it is kept aside and a new one starts.
        Close();
        for (const std::filesystem::path& path : StoreFiles(file))
            if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
                moved += SetAside(path, why);
        fresh = true;
        why.clear();
        opened = Open(file, why, damaged);
    }
    if (!moved.empty())
        Log::Warning("prefs: {} could not be used ({}); {}{}", where.string(), setAsideWhy_,
                     fresh ? "a new store is started" : "the store opens without it", moved);
    if (opened) return;
    Log::Error("prefs: cannot open {}: {}", where.string(), why);
    Close();
}

std::string PrefsStore::SetAside(const std::filesystem::path& path, const std::string& why) {
    if (setAsideWhy_.empty()) setAsideWhy_ = why;
    IoStatus status;
    if (const auto aside = MoveAside(path, ".corrupt", &status))
        return "; " + path.filename().string() + " is kept as " + aside->filename().string();
    // Left where it stands, it keeps the store from opening; that is logged when it fails.
    return "; " + path.filename().string() + " cannot be moved: " + status.message;
}

PrefsStore::~PrefsStore() {
    Close();
}

namespace {
#ifdef __EMSCRIPTEN__
// The browser's in-memory file system has no shared memory for a WAL index.
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
#endif
}  // namespace

bool PrefsStore::Open(const std::filesystem::path& file, std::string& why, bool& damaged) {
    damaged = false;
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    for (const char* sql : {kJournalMode, "PRAGMA synchronous=FULL", kSchema}) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            why = message ? message : sqlite3_errstr(rc);
            sqlite3_free(message);
            damaged = IsDamage(rc);
            return false;
        }
    }
    if (!Intact(why)) return damaged = true, false;
    get_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    set_ = Prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value");
    has_ = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    if (get_ && set_ && has_ && delete_ && deleteAll_) return true;
    why = sqlite3_errmsg(db_);
    return false;
}

// A store cut short can open and still lose rows: its pages are checked once at opening
// (a few milliseconds for the few keys a game keeps).
bool PrefsStore::Intact(std::string& why) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        sqlite3_finalize(check);
        return false;
    }
    const int rc = sqlite3_step(check);
    const auto* text =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const bool ok = text && std::string_view(text) == "ok";
    if (!ok) why = rc == SQLITE_ROW ? "its pages do not check out" : sqlite3_errmsg(db_);
    sqlite3_finalize(check);
    return ok;
}

// Statements go before the connection, since sqlite3_close refuses while any remain. Finalizing
// null does nothing, so this also suits a half-opened store and a second call.
void PrefsStore::Close() {
    for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_}) sqlite3_finalize(s);
    get_ = set_ = has_ = delete_ = deleteAll_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* PrefsStore::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    // The persistent flag tells SQLite the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        Log::Error("prefs: cannot prepare '{}': {}", sql, sqlite3_errmsg(db_));
        return nullptr;
    }
    return s;
}

void PrefsStore::Step(sqlite3_stmt* s, std::string_view key, std::string_view what) {
    const int rc = BindKey(s, key) == SQLITE_OK ? sqlite3_step(s) : SQLITE_ERROR;
    if (rc != SQLITE_DONE) Log::Error("prefs: cannot {} '{}': {}", what, key, sqlite3_errmsg(db_));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) HostStorage::Changed();
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (!db_) return NotOpen();
    sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Step(set_, key, "write");
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    if (!db_) return NotOpen();
    sqlite3_bind_int(set_, 2, value);
    Step(set_, key, "write");
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!db_) return NotOpen();
    sqlite3_bind_double(set_, 2, static_cast<double>(value));
    Step(set_, key, "write");
}

// Every write to a store that did not open would fail the same way: one line says so.
void PrefsStore::NotOpen() {
    if (std::exchange(notOpenTold_, true)) return;
    Log::Error("prefs: store {} is not open; nothing is written to it this run", file_.string());
}

// On success get_ stays on the row, so the caller reads the column and then resets it. A missing
// key is an ordinary false, and a closed store answers without logging.
bool PrefsStore::Find(std::string_view key) {
    if (!db_) return false;
    sqlite3_reset(get_);
    if (BindKey(get_, key) != SQLITE_OK) return false;
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("prefs: cannot read '{}': {}", key, sqlite3_errmsg(db_));
    return rc == SQLITE_ROW;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string out(defaultValue);
    // The type test comes before any column read because SQLite would otherwise convert, turning a
    // stored 5 into "5" instead of giving the default.
    if (Find(key) && sqlite3_column_type(get_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        // Copied by byte count, so embedded zero bytes survive, and before the reset, which
        // invalidates the pointer.
        out.assign(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
    }
    // Done whether or not a row was found; a SELECT left on its row would keep a read transaction
    // open.
    if (db_) sqlite3_reset(get_);
    return out;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t out = defaultValue;
    // After SetFloat(key, 2.0f), GetInt(key, 7) returns 7: the value is stored as REAL and is not
    // converted.
    if (Find(key) && sqlite3_column_type(get_, 0) == SQLITE_INTEGER)
        out = sqlite3_column_int(get_, 0);
    if (db_) sqlite3_reset(get_);
    return out;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    if (Find(key) && sqlite3_column_type(get_, 0) == SQLITE_FLOAT)
        out = static_cast<float>(sqlite3_column_double(get_, 0));
    if (db_) sqlite3_reset(get_);
    return out;
}

// True for a value of any type, so a key can exist while a getter of another type still returns
// its default.
bool PrefsStore::HasKey(std::string_view key) {
    if (!db_) return false;
    bool found = BindKey(has_, key) == SQLITE_OK && sqlite3_step(has_) == SQLITE_ROW;
    sqlite3_reset(has_);
    return found;
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (!db_) return NotOpen();
    Step(delete_, key, "delete");
}

void PrefsStore::DeleteAll() {
    if (!db_) return NotOpen();
    if (sqlite3_step(deleteAll_) != SQLITE_DONE)
        Log::Error("prefs: cannot delete all: {}", sqlite3_errmsg(db_));
    sqlite3_reset(deleteAll_);
}

// Looked up on each call, so Prefs follows whichever host is installed at the moment; one must be.
PrefsStore& Prefs::Store() {
    return ApplicationHost::Current().prefs();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace engine
