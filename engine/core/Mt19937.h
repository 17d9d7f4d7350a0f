#pragma once
// Mt19937: the 32-bit Mersenne Twister, the very numbers of std::mt19937 from the same seed
// and the same state text as its stream operators, with the state at hand: the library's
// stream output costs about 280 k instructions a save, which a board snapshot pays on the
// frame; AppendState writes the same text in a tenth of that.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Mt19937 {
  public:
    /// std::mt19937's own, so a standard distribution draws through the same code.
    using result_type = std::uint_fast32_t;
    static constexpr size_t kWords = 624;

    explicit Mt19937(uint32_t seed = 5489u) { Seed(seed); }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    void Seed(uint32_t seed);
    result_type operator()() {
        if (index_ >= kWords) Twist();
        uint32_t z = words_[index_++];
        z ^= z >> 11;
        z ^= (z << 7) & 0x9D2C5680u;
        z ^= (z << 15) & 0xEFC60000u;
        return z ^ (z >> 18);
    }

    /// The state as `os << std::mt19937` writes it: the 624 words, then the position, each
    /// followed by one space but the last.
    void AppendState(std::string& out) const;
    /// Reads what AppendState (or the standard stream operator) wrote, blanks allowed around
    /// the numbers; false, the state unchanged, for anything else.
    bool ReadState(std::string_view text);

    bool operator==(const Mt19937&) const = default;

  private:
    void Twist();

    std::array<uint32_t, kWords> words_{};
    size_t index_ = kWords;
};

}  // namespace engine
