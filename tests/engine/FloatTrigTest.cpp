// Float sine and cosine that every platform computes alike.

#include "engine/core/FloatTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

float FromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

struct Case {
    float x, sine, cosine;
};

// The first five are where one desktop C library's sinf is a step off the nearest float (and
// another's is not), the next three the same for cosf; then the quadrants' ends, signs and
// large arguments.
TEST(FloatTrigTest, GivesTheNearestFloatWhereTheCLibrariesDisagree) {
    const Case cases[] = {
        {0x1.6cc768p-6f, 0x1.6cbfbp-6f, 0x1.ffdf84p-1f},
        {0x1.1bfc24p-3f, 0x1.1b1362p-3f, std::nanf("")},
        {0x1.d28b1cp-7f, 0x1.d28712p-7f, std::nanf("")},
        {0x1.5fc9ccp-4f, 0x1.5f5b1ep-4f, std::nanf("")},
        {0x1.abb8e4p-8f, 0x1.abb81cp-8f, std::nanf("")},
        {0x1.36bb6ap+0f, std::nanf(""), 0x1.65d9ecp-2f},
        {0x1.23ca62p+0f, std::nanf(""), 0x1.abcbe6p-2f},
        {0x1.b5af92p+0f, std::nanf(""), -0x1.1b94e2p-3f},
        {-0x1.6cc768p-6f, -0x1.6cbfbp-6f, 0x1.ffdf84p-1f},
        {0x1.921fb6p+0f, 0x1p+0f, -0x1.777a5cp-25f},   // the float nearest pi/2
        {0x1.921fb6p+1f, -0x1.777a5cp-24f, -0x1p+0f},  // ... pi
        {0x1.2d97c8p+2f, -0x1p+0f, 0x1.99bc5cp-27f},   // ... 3 pi/2
        {3.0f, 0x1.210386p-3f, -0x1.fae04cp-1f},
        {100.0f, -0x1.03425cp-1f, 0x1.b981dcp-1f},
        {0x1.81cd6cp+13f, -0x1.68961p-1f, 0x1.6b7c4p-1f},
        {0x1.e847fep+19f, -0x1.a19b5p-2f, 0x1.d37cf6p-1f},  // just below 10^6
    };
    for (const Case& c : cases) {
        float s = 0, k = 0;
        engine::trig::SinCos(c.x, s, k);
        if (!std::isnan(c.sine)) {
            EXPECT_EQ(engine::trig::Sin(c.x), c.sine) << std::hexfloat << c.x;
            EXPECT_EQ(s, c.sine) << std::hexfloat << c.x;
        }
        if (!std::isnan(c.cosine)) {
            EXPECT_EQ(engine::trig::Cos(c.x), c.cosine) << std::hexfloat << c.x;
            EXPECT_EQ(k, c.cosine) << std::hexfloat << c.x;
        }
    }
}

TEST(FloatTrigTest, KeepsTheSignOfZeroAndTinyArguments) {
    EXPECT_TRUE(std::signbit(engine::trig::Sin(-0.0f)));
    EXPECT_FALSE(std::signbit(engine::trig::Sin(0.0f)));
    EXPECT_EQ(engine::trig::Cos(-0.0f), 1.0f);
    const float denormal = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(engine::trig::Sin(-denormal), -denormal);
    EXPECT_EQ(engine::trig::Sin(0x1p-13f), 0x1p-13f);
    EXPECT_EQ(engine::trig::Cos(0x1p-13f), 1.0f);
}

TEST(FloatTrigTest, NotANumberAndInfinityGiveNotANumber) {
    for (float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        EXPECT_TRUE(std::isnan(engine::trig::Sin(x))) << x;
        EXPECT_TRUE(std::isnan(engine::trig::Cos(x))) << x;
    }
    // Beyond the portable range the library's double functions answer.
    EXPECT_EQ(engine::trig::Sin(1.0e7f), static_cast<float>(std::sin(1.0e7)));
}

// The double functions of every C library here are good to within a step of a double, so
// rounding them to a float gives the nearest float on all but the rarest arguments; this
// agreed on every float below 10^6 of either sign when it was written.
TEST(FloatTrigTest, AgreesWithTheRoundedDoubleFunctionsAcrossTheRange) {
    const float limit = 1.0e6f;
    uint32_t limitBits;
    std::memcpy(&limitBits, &limit, sizeof limitBits);
    int checked = 0;
    for (uint32_t bits = 0; bits < limitBits; bits += 4093) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            const float x = FromBits(bits | sign);
            ASSERT_EQ(engine::trig::Sin(x), static_cast<float>(std::sin(static_cast<double>(x))))
                << std::hexfloat << x;
            ASSERT_EQ(engine::trig::Cos(x), static_cast<float>(std::cos(static_cast<double>(x))))
                << std::hexfloat << x;
            ++checked;
        }
    }
    EXPECT_GT(checked, 500000);
}

}  // namespace
