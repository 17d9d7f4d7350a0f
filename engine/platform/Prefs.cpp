#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/platform/HostStorage.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {

// No declared type on `value`: SQLite keeps each value's own storage class (TEXT,
// INTEGER, REAL), which is how a read tells the three kinds apart.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

int BindKey(sqlite3_stmt* s, std::string_view key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) : file_(file) {
    if (!Open(file)) Close();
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

bool PrefsStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("prefs: cannot open {}: {}", file.string(),
                   db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec(kJournalMode) || !Exec("PRAGMA synchronous=FULL") || !Exec(kSchema))
        return false;
    get_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    set_ = Prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value");
    has_ = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    return get_ && set_ && has_ && delete_ && deleteAll_;
}

void PrefsStore::Close() {
    for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_}) sqlite3_finalize(s);
    get_ = set_ = has_ = delete_ = deleteAll_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error("prefs: '{}' failed on {}: {}", sql, file_.string(),
               message ? message : "unknown error");
    sqlite3_free(message);
    return false;
}

sqlite3_stmt* PrefsStore::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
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
    if (!db_)
        return Log::Error("prefs: store {} is not open; '{}' not written", file_.string(), key);
    sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Step(set_, key, "write");
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    if (!db_)
        return Log::Error("prefs: store {} is not open; '{}' not written", file_.string(), key);
    sqlite3_bind_int(set_, 2, value);
    Step(set_, key, "write");
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!db_)
        return Log::Error("prefs: store {} is not open; '{}' not written", file_.string(), key);
    sqlite3_bind_double(set_, 2, static_cast<double>(value));
    Step(set_, key, "write");
}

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
    if (Find(key) && sqlite3_column_type(get_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        out.assign(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
    }
    if (db_) sqlite3_reset(get_);
    return out;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t out = defaultValue;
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

bool PrefsStore::HasKey(std::string_view key) {
    if (!db_) return false;
    bool found = BindKey(has_, key) == SQLITE_OK && sqlite3_step(has_) == SQLITE_ROW;
    sqlite3_reset(has_);
    return found;
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (!db_)
        return Log::Error("prefs: store {} is not open; '{}' not deleted", file_.string(), key);
    Step(delete_, key, "delete");
}

void PrefsStore::DeleteAll() {
    if (!db_) return Log::Error("prefs: store {} is not open; nothing deleted", file_.string());
    if (sqlite3_step(deleteAll_) != SQLITE_DONE)
        Log::Error("prefs: cannot delete all: {}", sqlite3_errmsg(db_));
    sqlite3_reset(deleteAll_);
}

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
