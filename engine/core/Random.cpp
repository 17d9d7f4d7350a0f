#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {

namespace {
constexpr uint32_t kSteps = 1u << 24;  // exact in a float, so Value() can return exactly 1
}

float Random::Value() {
    std::uniform_int_distribution<uint32_t> d(0, kSteps);
    return static_cast<float>(d(gen_)) / static_cast<float>(kSteps);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    float r = std::sqrt(Value());
    float a = Value() * 2.0f * std::numbers::pi_v<float>;
    return {r * std::cos(a), r * std::sin(a)};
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
