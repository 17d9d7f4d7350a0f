// The art cache: a first start paints and keeps its pictures, the next reads the same bytes;
// a file that is damaged, foreign or of another version is never trusted, never crashes
// the boot, and is written anew; a failed write leaves the good file as it was.

#include "content/art/ArtCache.h"

#include "engine/core/WorkerPool.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using content::ArtCache;

// Three small pictures of known bytes, one with the flags a pattern carries.
std::shared_ptr<engine::Texture> Picture(int w, int h, uint8_t seed, bool repeat) {
    // The width is widened to size_t before the multiplication, so the whole product is computed
    // in that type; each pixel takes four bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // The cast keeps the low eight bits: with seed 200 the bytes run 200, 207 and so on, and byte
    // 8 would be 256 and becomes 0. Different seeds keep the three pictures apart.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(seed + i * 7);
    auto t = engine::Texture::FromPixels(w, h, rgba.data());
    t->repeat = repeat;
    t->linearFilter = !repeat;
    return t;
}

struct Expected {
    const char* name;
    int w, h;
    uint8_t seed;
    bool repeat;
};
constexpr Expected kPictures[] = {
    {"card", 64, 48, 1, false}, {"pattern", 16, 8, 90, true}, {"bead", 32, 32, 200, false}};

// An unreadable file gives the same empty vector as an empty one, so a test that needs the file to
// exist must check that separately.
std::vector<uint8_t> FileBytes(const fs::path& p) {
    return engine::ReadFileBytes(p).value_or(std::vector<uint8_t>{});
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

struct ArtCacheTest : testing::Test {
    engine::testing::Harness h;  // a fresh data directory, and the log
    engine::WorkerPool pool{2};
    fs::path file = h.dataDir() / "artCache.bin";

    /// Boots a cache on `file` as a start would; returns how many pictures it painted.
    int Start(const std::string& version = "v1") {
        ArtCache cache(pool, version);
        cache.Open(file);
        std::vector<ArtCache::PictureTask> tasks;
        for (const Expected& e : kPictures)
            tasks.push_back(
                cache.Picture(e.name, [e] { return Picture(e.w, e.h, e.seed, e.repeat); }));
        cache.SaveWhenPainted();
        for (size_t i = 0; i < tasks.size(); ++i) {
            const Expected& e = kPictures[i];
            const std::shared_ptr<engine::Texture>& t = tasks[i].Get();
            auto want = Picture(e.w, e.h, e.seed, e.repeat);
            EXPECT_EQ(t->width(), e.w) << e.name;
            EXPECT_EQ(t->pixels(), want->pixels()) << e.name;
            EXPECT_EQ(t->repeat, e.repeat) << e.name;
            EXPECT_EQ(t->linearFilter, !e.repeat) << e.name;
        }
        cache.FinishSaving();
        return cache.paintedCount();
    }
};

TEST_F(ArtCacheTest, AFirstStartPaintsAndKeepsItsPicturesTheNextReadsTheSameBytes) {
    EXPECT_EQ(Start(), 3);
    ASSERT_TRUE(fs::is_regular_file(file));
    const std::vector<uint8_t> saved = FileBytes(file);
    EXPECT_EQ(Start(), 0) << "read, not painted";
    EXPECT_EQ(FileBytes(file), saved) << "nothing painted, nothing written";
    EXPECT_EQ(Start("v2"), 3) << "another version's file is not read";
    EXPECT_EQ(Start("v2"), 0) << "and is replaced by this version's";
}

TEST_F(ArtCacheTest, ADamagedOrForeignFileIsPaintedOverAndWrittenAnew) {
    ASSERT_EQ(Start(), 3);
    const std::vector<uint8_t> good = FileBytes(file);
    const size_t lastPixel = good.size() - 1;  // the bead's, the last entry's bytes
    struct Case {
        const char* what;
        std::function<void()> damage;
        int painted;
    };
    const Case cases[] = {
        {"cut in half",
         [&] {
             WriteBytes(file, {good.begin(), good.begin() + good.size() / 2});
         },
         3},
        {"cut in the index",
         [&] {
             WriteBytes(file, {good.begin(), good.begin() + 20});
         },
         3},
        {"empty", [&] { WriteBytes(file, {}); }, 3},
        {"a pixel changed",
         [&] {
             auto b = good;
             b[lastPixel] ^= 0x40;
             WriteBytes(file, b);
         },
         1},
        {"the magic changed",
         [&] {
             auto b = good;
             b[0] = 'X';
             WriteBytes(file, b);
         },
         3},
        {"the version changed",
         [&] {
             auto b = good;
             b[13] ^= 1;
             WriteBytes(file, b);
         },
         3},
        {"a huge count",
         [&] {
             auto b = good;
             b[14] = b[15] = b[16] = b[17] = 0xFF;
             WriteBytes(file, b);
         },
         3},
        {"garbage", [&] { WriteBytes(file, std::vector<uint8_t>(5000, 0xA5)); }, 3},
        {"another program's file",
         [&] {
             WriteBytes(file, {'{', '}', '\n'});
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        EXPECT_EQ(Start(), c.painted);
        EXPECT_EQ(FileBytes(file), good) << "written anew";
        EXPECT_EQ(Start(), 0);
    }
}

TEST_F(ArtCacheTest, SomethingElseAtThePathOrAFailedWriteOnlyMeansPainting) {
    fs::create_directories(file);  // a directory where the file goes
    EXPECT_EQ(Start(), 3);
    EXPECT_TRUE(fs::is_directory(file)) << "never written through";
    EXPECT_TRUE(h.log().Contains("art cache:"));
    fs::remove_all(file);

    ASSERT_EQ(Start(), 3);
    const std::vector<uint8_t> good = FileBytes(file);
    {
        auto b = good;
        // The last byte belongs to the bead, so the start below has one picture to paint and
        // therefore something to save.
        b.back() ^= 1;
        WriteBytes(file, b);
        // Set after the damage is on disk and lifted at the end of the block, so it is the start's
        // own save that meets the full disk.
        engine::ScopedFileFaults full({.write = [](const fs::path&) { return ENOSPC; }});
        EXPECT_EQ(Start(), 1);
    }
    EXPECT_NE(FileBytes(file), good) << "a failed write leaves the file it would have replaced";
    // The bead is painted a second time because the failed save kept nothing; this time the write
    // goes through.
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(FileBytes(file), good);
}

// The cache can be painted again; a save cannot. It is written only when the disk keeps a
// margin free after it, and a save made meanwhile still lands.
TEST_F(ArtCacheTest, ItIsWrittenOnlyWithRoomToSpareAndASaveStillLands) {
    uint64_t total = 0;
    for (const Expected& e : kPictures) total += static_cast<uint64_t>(e.w) * e.h * 4;
    const fs::path dir = file.parent_path();
    for (const uint64_t free : {uint64_t{0}, total, total + (8u << 20), total + (31u << 20)}) {
        SCOPED_TRACE(free);
        h.log().Clear();
        {
            engine::ScopedFileFaults small(
                {.availableBytes = [free](const fs::path&) { return std::optional(free); }});
            EXPECT_EQ(Start(), 3);
        }
        EXPECT_FALSE(fs::exists(file)) << "no room to spare: nothing written";
        EXPECT_TRUE(h.log().Contains("art cache: not written"));
        EXPECT_TRUE(engine::WriteFileAtomically(dir / "PlayerData", std::string("a save")));
    }
    {
        engine::ScopedFileFaults roomy({.availableBytes = [](const fs::path&) {
            return std::optional<uint64_t>(1ull << 30);
        }});
        EXPECT_EQ(Start(), 3);
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(Start(), 0);
}

TEST_F(ArtCacheTest, ItsFolderIsMadeWhenMissing) {
    file = h.dataDir() / "cache" / "beadmerge" / "artCache.bin";
    EXPECT_EQ(Start(), 3);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(Start(), 0);
}

}  // namespace
