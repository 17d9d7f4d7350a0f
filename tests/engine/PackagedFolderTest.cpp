// Packaged files unpacked into the data directory once per version, read through the same
// file abstraction that opens a package's assets on a phone.

#include "engine/app/PackagedFolder.h"
#include "engine/io/Files.h"
#include "engine/platform/PackagedFile.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Writes a small package with a manifest into the harness's data directory, unpacks it into a
// second directory and compares the files that arrive. SetUp writes the starting files before each
// test. A test then rewrites some of them with Put between calls to Unpack, so the version string
// and the manifest's contents decide what the next call copies.
struct PackagedFolderTest : testing::Test {
    // Must stay the first member: package and dest are initialised from its data directory, and
    // members are built in declaration order.
    engine::testing::Harness h;
    fs::path package = h.dataDir() / "package";
    fs::path dest = h.dataDir() / "unpacked";

    void SetUp() override {
        fs::create_directories(package);
        // The comment line is skipped and the CRLF after the first name is tolerated, so this
        // manifest lists two files.
        Put("manifest.txt", "# shipped data\nbracelets.json\r\nboosters.json\n");
        Put("bracelets.json", "[1,2,3]");
        Put("boosters.json", "{}");
    }
    void Put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(package / name, text));
    }
    engine::UnpackResult Unpack(const std::string& version) {
        return engine::UnpackPackagedFolder(package.string(), dest, version);
    }
};

TEST_F(PackagedFolderTest, CopiesWhatTheManifestListsOncePerVersion) {
    engine::UnpackResult first = Unpack("1.0.11");
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.copied, 2);
    EXPECT_EQ(engine::ReadFileText(dest / "bracelets.json").value(), "[1,2,3]");

    Put("bracelets.json", "[4]");
    EXPECT_EQ(Unpack("1.0.11").copied, 0) << "the same version is not unpacked again";
    EXPECT_EQ(engine::ReadFileText(dest / "bracelets.json").value(), "[1,2,3]");
    EXPECT_EQ(Unpack("1.0.12").copied, 2);
    EXPECT_EQ(engine::ReadFileText(dest / "bracelets.json").value(), "[4]");
}

TEST_F(PackagedFolderTest, AnInterruptedUnpackIsRedoneAndBadNamesAreRefused) {
    Put("manifest.txt", "bracelets.json\nmissing.json\n");
    engine::UnpackResult missing = Unpack("1");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("missing.json"), std::string::npos) << missing.error;
    Put("missing.json", "[]");
    EXPECT_EQ(Unpack("1").copied, 2) << "no stamp was written, so it starts again";

    for (const char* bad : {"../escape.json", "sub/dir.json", "..", "/etc/passwd"}) {
        // Clears what the earlier unpack left, so each bad name meets a missing destination.
        fs::remove_all(dest);
        Put("manifest.txt", std::string(bad) + "\n");
        EXPECT_FALSE(Unpack("2").ok) << bad;
    }
    EXPECT_FALSE(fs::exists(h.dataDir() / "escape.json"));
}

TEST_F(PackagedFolderTest, APackagedFileOverItsLimitIsNotRead) {
    // The limit is inclusive: the text is 7 bytes long, so 7 reads it and 6 gives no value, just
    // as a missing file does.
    EXPECT_EQ(engine::ReadPackagedFile((package / "bracelets.json").string(), 7).value(),
              "[1,2,3]");
    EXPECT_FALSE(engine::ReadPackagedFile((package / "bracelets.json").string(), 6));
    EXPECT_FALSE(engine::ReadPackagedFile((package / "none.json").string(), 100));
}

}  // namespace
