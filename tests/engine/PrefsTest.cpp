/*
 * Checks that a store of typed preferences returns what was written, answers with defaults when it
 * can't, and keeps its data in a file. Most tests use the static Prefs calls, which write to a
 * file in the harness's data directory, so each test makes a Harness first. Tests about opening,
 * closing or copying the file build a PrefsStore on a path of their own, because there the store's
 * lifetime matters.
 */
#include "engine/platform/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    // A directory already takes the path, so no database file can be opened there. The later write
    // is dropped, and the read gives the caller's default.
    std::filesystem::create_directories(h.dataDir() / "blocked.sqlite");
    PrefsStore store(h.dataDir() / "blocked.sqlite");
    EXPECT_FALSE(store.isOpen());
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_TRUE(h.log().Contains("prefs: "));
}

}  // namespace
