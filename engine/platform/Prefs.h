#pragma once
// Prefs: string, int and float values by key, kept in a SQLite table in the persistent
// data directory ("prefs.sqlite"). Every write is its own transaction and is on the disk
// when the call returns (WAL journal, synchronous=FULL: one sync per write).
//
//   Prefs::SetString("LoginStatus", "LoginSuccess");
//   if (Prefs::GetString("LoginStatus") == "LoginSuccess") ...
//
// A missing key, or a key holding another type, reads as the given default ("" / 0 / 0).
// Keys and values only ever reach SQLite as bound parameters.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One open store file. Game code uses the static Prefs, which the Engine owns a store
/// for; tests and tools may open a store of their own.
class PrefsStore {
  public:
    static constexpr const char* FileName = "prefs.sqlite";

    /// Opens (creating when missing) the store file, never through a symbolic link, at the
    /// file or at its journals ("-wal", "-shm", "-journal"). A store that is damaged (no
    /// database, pages that do not check out), and anything but a regular file at those
    /// paths, is moved aside as "<name>.corrupt" (numbered when taken) and a new store
    /// starts, with one log line. A store that cannot be opened at all (the place is not
    /// writable) logs once and then reads defaults and drops writes, with one more line.
    explicit PrefsStore(const std::filesystem::path& file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

  private:
    /// False with `why`; `damaged` when the file is there but no good store.
    bool Open(const std::filesystem::path& file, std::string& why, bool& damaged);
    bool Intact(std::string& why);
    /// Moves `path` aside; the words that tell where it went.
    std::string SetAside(const std::filesystem::path& path, const std::string& why);
    sqlite3_stmt* Prepare(const char* sql);
    /// Runs the write statement with the key bound at 1 (and the value already bound).
    void Step(sqlite3_stmt* statement, std::string_view key, std::string_view what);
    /// Positions `get_` on the key's row; false when there is none.
    bool Find(std::string_view key);
    void NotOpen();
    void Close();

    std::filesystem::path file_;
    std::string setAsideWhy_;  ///< why the first file set aside had to go
    bool notOpenTold_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

/// The current Engine's store, opened on first use in its data directory and closed when
/// the Engine goes.
class Prefs {
  public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

  private:
    static PrefsStore& Store();
};

}  // namespace engine
