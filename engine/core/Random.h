#pragma once
// Seedable random numbers with the ranges the game draws from.

#include "engine/core/Mt19937.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Random {
  public:
    explicit Random(uint32_t seed = 5489u) : gen_(seed) {}

    void Seed(uint32_t seed) { gen_.Seed(seed); }

    /// A float in [0, 1]; both ends can come up.
    float Value();
    /// An int in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A point inside the unit circle (uniform over its area).
    glm::vec2 InsideUnitCircle();

    /// The generator's whole state as text; LoadState of it continues the same sequence.
    std::string SaveState() const;
    /// False (state unchanged) when `text` is not a state SaveState wrote.
    bool LoadState(std::string_view text);

  private:
    /// One of the span + 1 numbers in [0, span], from the generator's next 32-bit words.
    uint32_t Uniform(uint32_t span);

    Mt19937 gen_;
};

}  // namespace engine
