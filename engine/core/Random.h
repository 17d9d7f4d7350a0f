#pragma once
// Seedable random numbers with the ranges the game draws from.

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : gen_(seed) {}

    void Seed(uint32_t seed) { gen_.seed(seed); }

    /// A float in [0, 1]; both ends can come up.
    float Value();
    /// An int in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A point inside the unit circle (uniform over its area).
    glm::vec2 InsideUnitCircle();

private:
    std::mt19937 gen_;
};

}  // namespace engine
