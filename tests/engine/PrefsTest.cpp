#include "engine/io/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/testing/Harness.h"
#include "tests/HostileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using engine::Prefs;
using engine::PrefsStore;

// The user name mixes Chinese text, both kinds of quote and SQL, and must come back unchanged as
// plain data. The float is compared exactly, so no rounding on the way is allowed.
TEST(Prefs, ValuesRoundTripByType) {
    engine::testing::Harness h;
    Prefs::SetString("LoginStatus", "LoginSuccess");
    Prefs::SetString("UserName", "小明 'O\"Brien'; DROP TABLE prefs;--");
    Prefs::SetInt("UI_MainPanel", -42);
    Prefs::SetFloat("volume", 0.3f);
    EXPECT_EQ(Prefs::GetString("LoginStatus"), "LoginSuccess");
    EXPECT_EQ(Prefs::GetString("UserName"), "小明 'O\"Brien'; DROP TABLE prefs;--");
    EXPECT_EQ(Prefs::GetInt("UI_MainPanel"), -42);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / PrefsStore::FileName));
}

// A value is not converted between types: the integer 3 read as a string or float gives that
// type's default, although HasKey still reports the key.
TEST(Prefs, MissingKeysAndOtherTypesReadAsDefaults) {
    engine::testing::Harness h;
    Prefs::SetInt("count", 3);
    EXPECT_EQ(Prefs::GetString("nothing"), "");
    EXPECT_EQ(Prefs::GetInt("nothing"), 0);
    EXPECT_EQ(Prefs::GetFloat("nothing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("nothing", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetString("count"), "");
    EXPECT_EQ(Prefs::GetFloat("count"), 0.0f);
    EXPECT_FALSE(Prefs::HasKey("nothing"));
    EXPECT_TRUE(Prefs::HasKey("count"));
}

TEST(Prefs, OverwriteDeleteKeyAndDeleteAll) {
    engine::testing::Harness h;
    Prefs::SetString("a", "1");
    Prefs::SetString("a", "2");
    Prefs::SetInt("b", 7);
    EXPECT_EQ(Prefs::GetString("a"), "2");
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST(Prefs, WritesSurviveClosingAndReopening) {
    engine::testing::Harness h;
    const std::filesystem::path file = h.dataDir() / "reopen.sqlite";
    {
        // The inner scope destroys this store, and so closes the file, before the second one opens
        // it.
        PrefsStore store(file);
        store.SetString("CheckPrivacyPopup", "PrivacyPopupPass");
        store.SetInt("n", 9);
    }
    PrefsStore again(file);
    EXPECT_EQ(again.GetString("CheckPrivacyPopup"), "PrivacyPopupPass");
    EXPECT_EQ(again.GetInt("n"), 9);
}

// The files as they stand on the disk while the store is still open are what a crash
// leaves behind: a copy of them must already hold every write that returned.
TEST(Prefs, AWriteIsOnTheDiskWhenTheCallReturns) {
    engine::testing::Harness h;
    Prefs::SetString("LoginStatus", "LoginSuccess");
    Prefs::SetFloat("f", 1.5f);
    const std::filesystem::path file = h.dataDir() / PrefsStore::FileName;
    const std::filesystem::path crash = h.dataDir() / "crash";
    std::filesystem::create_directories(crash);
    // In SQLite's write-ahead mode, recent commits may still be only in the "-wal" file, so it is
    // copied beside the database under its matching name. It need not exist, hence the check
    // before copying.
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from))
            std::filesystem::copy_file(from, crash / from.filename());
    }
    PrefsStore copy(crash / PrefsStore::FileName);
    EXPECT_EQ(copy.GetString("LoginStatus"), "LoginSuccess");
    EXPECT_EQ(copy.GetFloat("f"), 1.5f);
}

TEST(Prefs, AStoreThatCannotOpenLogsAndReadsDefaults) {
    engine::testing::Harness h;
    // A file where the store's folder would be: nothing can be made there, nothing is moved.
    ASSERT_TRUE(engine::WriteFileAtomically(h.dataDir() / "a-file", std::string("x")));
    PrefsStore store(h.dataDir() / "a-file" / "blocked.sqlite");
    EXPECT_FALSE(store.isOpen());
    store.SetString("k", "v");
    store.SetInt("n", 1);
    store.DeleteKey("k");
    EXPECT_EQ(store.GetString("k", "d"), "d");
    int lines = 0;
    for (const auto& r : h.log().Records()) lines += r.message.rfind("prefs: ", 0) == 0;
    EXPECT_EQ(lines, 2) << "why it did not open, and that nothing is written: not a line a write";
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "a-file"), "x");
}

// The player's own links on the way to the data directory are fine.
TEST(Prefs, AStoreInALinkedFolderOpens) {
    engine::testing::Harness h;
    std::filesystem::create_directories(h.dataDir() / "real");
    std::filesystem::create_directory_symlink("real", h.dataDir() / "linked");
    {
        PrefsStore store(h.dataDir() / "linked" / "store.sqlite");
        ASSERT_TRUE(store.isOpen());
        store.SetInt("n", 3);
    }
    EXPECT_EQ(PrefsStore(h.dataDir() / "real" / "store.sqlite").GetInt("n"), 3);
    EXPECT_FALSE(h.log().Contains("prefs: "));
}

// What a damaged disk or a hostile hand can leave at the store or beside it. Each case gets
// a store that works and keeps what is written, one log line, and the damaged file kept
// aside; nothing is created or changed outside the data directory.
struct HostileStoreCase {
    const char* name;
    /// Puts the damage in place; `outside` is a directory outside the data directory.
    std::function<void(const std::filesystem::path& store, const std::filesystem::path& outside)>
        damage;
    const char* setAside;  ///< the file that must be moved aside (relative to the data dir)
};

void PrintTo(const HostileStoreCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileStore : public ::testing::TestWithParam<HostileStoreCase> {};

/// A store with enough keys to span several pages.
void FillStore(const std::filesystem::path& file) {
    PrefsStore store(file);
    for (int i = 0; i < 400; ++i)
        store.SetString("key" + std::to_string(i),
                        std::string(100, static_cast<char>('a' + i % 26)));
}

TEST_P(HostileStore, IsSetAsideAndRebuiltWithOneLine) {
    namespace fs = std::filesystem;
    engine::testing::Harness h;
    const fs::path file = h.dataDir() / "store.sqlite";
    const fs::path outside =
        h.dataDir().parent_path() / (h.dataDir().filename().string() + "-outside");
    fs::create_directories(outside);
    std::unique_ptr<hostile::FifoWatchdog> watchdog;
    GetParam().damage(file, outside);
    if (fs::is_fifo(file)) watchdog = std::make_unique<hostile::FifoWatchdog>(file);
    h.log().Clear();
    {
        PrefsStore store(file);
        EXPECT_TRUE(store.isOpen());
        store.SetString("CheckPrivacyPopup", "PrivacyPopupPass");
        EXPECT_EQ(store.GetString("CheckPrivacyPopup"), "PrivacyPopupPass");
    }
    PrefsStore again(file);
    EXPECT_EQ(again.GetString("CheckPrivacyPopup"), "PrivacyPopupPass") << "written to stay";
    if (std::string(GetParam().setAside).find('-') != std::string::npos) {
        EXPECT_EQ(again.GetString("key1"), std::string(100, 'b')) << "the store itself is kept";
    }
    int lines = 0;
    for (const auto& r : h.log().Records()) lines += r.message.rfind("prefs: ", 0) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(fs::exists(fs::symlink_status(h.dataDir() / GetParam().setAside)))
        << GetParam().setAside;
    EXPECT_TRUE(fs::is_empty(outside)) << "nothing written outside the data directory";
    if (watchdog) {
        EXPECT_FALSE(watchdog->Fired()) << "opening waited on the FIFO";
    }
    fs::remove_all(outside);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, HostileStore,
    ::testing::Values(
        HostileStoreCase{"Garbage",
                         [](const auto& store, const auto&) {
                             ASSERT_TRUE(engine::WriteFileAtomically(
                                 store, std::string(5000, 'x') + "not a database"));
                         },
                         "store.sqlite.corrupt"},
        HostileStoreCase{"Truncated",
                         [](const auto& store, const auto&) {
                             FillStore(store);
                             std::filesystem::resize_file(store, 6000);
                         },
                         "store.sqlite.corrupt"},
        HostileStoreCase{
            "Fifo", [](const auto& store, const auto&) { ASSERT_TRUE(hostile::MakeFifo(store)); },
            "store.sqlite.corrupt"},
        HostileStoreCase{"Directory",
                         [](const auto& store, const auto&) {
                             std::filesystem::create_directories(store / "in-the-way");
                         },
                         "store.sqlite.corrupt"},
        HostileStoreCase{"LinkToATextFile",
                         [](const auto& store, const auto&) {
                             ASSERT_TRUE(engine::WriteFileAtomically(
                                 store.parent_path() / "notes.txt", std::string("notes")));
                             std::filesystem::create_symlink("notes.txt", store);
                         },
                         "store.sqlite.corrupt"},
        HostileStoreCase{"LinkOutOfTheDataDirectory",
                         [](const auto& store, const auto& outside) {
                             std::filesystem::create_symlink(outside / "prefs.sqlite", store);
                         },
                         "store.sqlite.corrupt"},
        HostileStoreCase{"LinkedWal",
                         [](const auto& store, const auto& outside) {
                             FillStore(store);
                             std::filesystem::create_symlink(outside / "wal",
                                                             store.string() + "-wal");
                         },
                         "store.sqlite-wal.corrupt"},
        HostileStoreCase{"LinkedShm",
                         [](const auto& store, const auto& outside) {
                             FillStore(store);
                             std::filesystem::create_symlink(outside / "shm",
                                                             store.string() + "-shm");
                         },
                         "store.sqlite-shm.corrupt"},
        HostileStoreCase{"LinkedJournal",
                         [](const auto& store, const auto& outside) {
                             FillStore(store);
                             std::filesystem::create_symlink(outside / "journal",
                                                             store.string() + "-journal");
                         },
                         "store.sqlite-journal.corrupt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
