/*
 * Checks that version strings parse into components, print back, compare in order and are refused
 * with a message when malformed. Parse gives a result that tests false on failure and is
 * dereferenced on success.
 */
#include "engine/core/Version.h"

#include <gtest/gtest.h>

namespace {

using engine::Version;

TEST(Version, ParsesTwoToFourComponents) {
    EXPECT_EQ(Version::Parse("1.0"), Version(1, 0));
    EXPECT_EQ(Version::Parse("1.0.11"), Version(1, 0, 11));
    // 2147483647 is the largest 32-bit signed value; the refusal test below tries one more.
    EXPECT_EQ(Version::Parse("2147483647.0.0.9"), Version(2147483647, 0, 0, 9));
    EXPECT_EQ(Version::Parse("1.0.11")->ToString(), "1.0.11");
    const Version full = *Version::Parse("4.3.2.1");
    EXPECT_EQ(full.Major(), 4);
    EXPECT_EQ(full.Minor(), 3);
    EXPECT_EQ(full.Build(), 2);
    EXPECT_EQ(full.Revision(), 1);
    // A missing component reads as -1, which places 1.0 below 1.0.0.
    EXPECT_EQ(Version::Parse("4.3")->Revision(), -1);
}

TEST(Version, AbsentComponentsCountLowerThanAnyPresentOne) {
    // Must stay sorted, since only neighbours are compared. 1.0.2 before 1.0.10 shows that
    // components compare as numbers, not as text.
    const char* ascending[] = {"0.9",   "1.0",    "1.0.0",  "1.0.0.0", "1.0.1",
                               "1.0.2", "1.0.10", "1.0.11", "1.1",     "2.0"};
    for (size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(*Version::Parse(ascending[i - 1]), *Version::Parse(ascending[i]))
            << ascending[i - 1] << " < " << ascending[i];
}

TEST(Version, AnythingElseIsRefusedWithAReason) {
    // The last entry uses a full-width digit one, which must not pass for an ASCII digit.
    for (const char* bad : {"", "1", "1.", ".1", "1..0", "1.0.0.0.0", "v1.0", "1.0-beta", " 1.0",
                            "1.0 ", "+1.0", "-1.0", "1.2147483648", "１.０"}) {
        std::string error;
        EXPECT_FALSE(Version::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("is not a version"), std::string::npos) << bad;
    }
}

}  // namespace
