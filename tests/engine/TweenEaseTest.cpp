/*
 * Checks the easing curves against a table of known values and then their behaviour outside the
 * range. Each row is evaluated at both ends and at the middle, and at a quarter where the table
 * gives a value.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::EvaluateEase;

namespace {
struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter;  ///< NAN when only the midpoint is checked
    float atHalf;
};

// InQuad at a quarter is 0.25 squared, 0.0625, and OutQuad is 1 - 0.75 squared, 0.4375. The
// middles of an In and Out pair add up to 1. Each InOut curve passes through 0.5 there, so for
// those the middle alone cannot tell one curve from another. Back and Elastic leave the range 0 to
// 1 on purpose.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", NAN, 0.0625f},
    {Ease::OutQuart, "OutQuart", NAN, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", NAN, 0.5f},
    {Ease::InSine, "InSine", NAN, 0.2928932f},
    {Ease::OutSine, "OutSine", NAN, 0.7071068f},
    {Ease::InOutSine, "InOutSine", NAN, 0.5f},
    {Ease::InExpo, "InExpo", NAN, 0.03125f},
    {Ease::OutExpo, "OutExpo", NAN, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", NAN, 0.5f},
    {Ease::InBack, "InBack", NAN, -0.0876975f},
    {Ease::OutBack, "OutBack", NAN, 1.0876975f},
    {Ease::InOutBack, "InOutBack", NAN, 0.5f},
    {Ease::InElastic, "InElastic", NAN, -0.015625f},
    {Ease::OutElastic, "OutElastic", NAN, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", NAN, 0.5f},
    {Ease::InBounce, "InBounce", NAN, 0.234375f},
    {Ease::OutBounce, "OutBounce", NAN, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", NAN, 0.5f},
};
}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-4f);
        // NAN is not equal even to itself, so a comparison with == could not find the rows without
        // a value.
        if (!std::isnan(c.atQuarter)) {
            EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.atQuarter, 1e-4f);
        }
    }
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
    // The progress is clamped, not the result: OutBack has to keep its 1.0877 at the middle, yet
    // give exactly 0 for any progress below 0.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InBack, 2.0f), 1.0f);
}
