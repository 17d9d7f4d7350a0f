#include "engine/platform/Sha1.h"
#include "engine/platform/Sha1Digest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string Hex(const std::array<uint8_t, 20>& digest) {
    std::string hex;
    for (uint8_t b : digest) hex += fmt::format("{:02x}", b);
    return hex;
}

TEST(Sha1Digest, KnownAnswer) {
    EXPECT_EQ(Hex(engine::Sha1Digest("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex(engine::Sha1Digest("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// The browser build's own digest against OpenSSL's, around every padding boundary.
TEST(Sha1Digest, MatchesOpenSslAtEveryBlockBoundary) {
    for (size_t size : {1, 54, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 1000000}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
        EXPECT_EQ(Hex(engine::Sha1Digest(bytes)), engine::Sha1Hex(bytes)) << size << " bytes";
    }
}

}  // namespace
