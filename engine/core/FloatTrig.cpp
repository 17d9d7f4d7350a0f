#include "engine/core/FloatTrig.h"

#include <cmath>

// Compiled with -ffp-contract=off (engine/core/CMakeLists.txt): a fused multiply-add where
// one platform has it would round differently from the others.

namespace engine::trig {

namespace {

// pi/2 in three parts: the first two have 33 significant bits, so k times either is exact
// for k below 2^20, and the reduced argument keeps its accuracy near multiples of pi/2.
constexpr double kPiOver2Head = 0x1.921fb544p+0;
constexpr double kPiOver2Middle = 0x1.0b4611a6p-34;
constexpr double kPiOver2Tail = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr float kPortableLimit = 1.0e6f;
// Below this, x and 1 are the floats nearest sin x and cos x (and zero keeps its sign).
constexpr float kTiny = 0x1p-12f;

// Taylor series to the 15th and 16th power: on |r| <= pi/4 the rest is below 2^-53.
double SinNear0(double r) {
    const double r2 = r * r;
    double p = -1.0 / 1307674368000.0;
    p = p * r2 + 1.0 / 6227020800.0;
    p = p * r2 - 1.0 / 39916800.0;
    p = p * r2 + 1.0 / 362880.0;
    p = p * r2 - 1.0 / 5040.0;
    p = p * r2 + 1.0 / 120.0;
    p = p * r2 - 1.0 / 6.0;
    return r + r * (r2 * p);
}

double CosNear0(double r) {
    const double r2 = r * r;
    double p = 1.0 / 20922789888000.0;
    p = p * r2 - 1.0 / 87178291200.0;
    p = p * r2 + 1.0 / 479001600.0;
    p = p * r2 - 1.0 / 3628800.0;
    p = p * r2 + 1.0 / 40320.0;
    p = p * r2 - 1.0 / 720.0;
    p = p * r2 + 1.0 / 24.0;
    p = p * r2 - 0.5;
    return 1.0 + r2 * p;
}

struct Reduced {
    double r;      // in [-pi/4, pi/4]
    int quadrant;  // x = r + quadrant * pi/2 (mod 2 pi)
};

Reduced Reduce(float x) {
    const double xd = x;
    const double k = std::floor(xd * kTwoOverPi + 0.5);
    const double r = ((xd - k * kPiOver2Head) - k * kPiOver2Middle) - k * kPiOver2Tail;
    return {r, static_cast<int>(static_cast<long long>(k) & 3)};
}

bool Portable(float x) {
    return std::fabs(x) < kPortableLimit;
}

}  // namespace

float Sin(float x) {
    if (std::fabs(x) < kTiny) return x;
    if (!Portable(x)) return static_cast<float>(std::sin(static_cast<double>(x)));
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0:
            return static_cast<float>(SinNear0(a.r));
        case 1:
            return static_cast<float>(CosNear0(a.r));
        case 2:
            return static_cast<float>(-SinNear0(a.r));
        default:
            return static_cast<float>(-CosNear0(a.r));
    }
}

float Cos(float x) {
    if (std::fabs(x) < kTiny) return 1.0f;
    if (!Portable(x)) return static_cast<float>(std::cos(static_cast<double>(x)));
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0:
            return static_cast<float>(CosNear0(a.r));
        case 1:
            return static_cast<float>(-SinNear0(a.r));
        case 2:
            return static_cast<float>(-CosNear0(a.r));
        default:
            return static_cast<float>(SinNear0(a.r));
    }
}

void SinCos(float x, float& sine, float& cosine) {
    sine = Sin(x);
    cosine = Cos(x);
}

}  // namespace engine::trig
