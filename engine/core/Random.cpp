#include "engine/core/Random.h"

#include "engine/core/FloatTrig.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr uint32_t kSteps = 1u << 24;  // exact in a float, so Value() can return exactly 1
}

// The standard leaves the distributions' algorithms to each library, so the same seed drew
// different numbers in the browser than on the desktop. This is the one the desktop's library
// uses for a 32-bit generator (multiply, keep the high word, reject the biased low words), so
// every sequence drawn before stays the same.
uint32_t Random::Uniform(uint32_t span) {
    if (span == UINT32_MAX) return static_cast<uint32_t>(gen_());
    const uint32_t bound = span + 1;
    uint64_t product = uint64_t{static_cast<uint32_t>(gen_())} * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = uint64_t{static_cast<uint32_t>(gen_())} * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

float Random::Value() {
    return static_cast<float>(Uniform(kSteps)) / static_cast<float>(kSteps);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min) - 1u;
    return static_cast<int>(static_cast<uint32_t>(min) + Uniform(span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    float r = std::sqrt(Value());
    float a = Value() * 2.0f * std::numbers::pi_v<float>;
    return {r * trig::Cos(a), r * trig::Sin(a)};
}

std::string Random::SaveState() const {
    std::string text;
    gen_.AppendState(text);
    return text;
}

bool Random::LoadState(std::string_view text) {
    return gen_.ReadState(text);
}

}  // namespace engine
