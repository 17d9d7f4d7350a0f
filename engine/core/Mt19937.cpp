#include "engine/core/Mt19937.h"

#include <charconv>

namespace engine {

namespace {

constexpr size_t kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7FFFFFFFu;

uint32_t Mix(uint32_t high, uint32_t low, uint32_t far) {
    const uint32_t y = (high & kUpper) | (low & kLower);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void Mt19937::Seed(uint32_t seed) {
    words_[0] = seed;
    for (size_t i = 1; i < kWords; ++i)
        words_[i] =
            1812433253u * (words_[i - 1] ^ (words_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    index_ = kWords;
}

void Mt19937::Twist() {
    for (size_t k = 0; k < kWords - kShift; ++k)
        words_[k] = Mix(words_[k], words_[k + 1], words_[k + kShift]);
    for (size_t k = kWords - kShift; k < kWords - 1; ++k)
        words_[k] = Mix(words_[k], words_[k + 1], words_[k + kShift - kWords]);
    words_[kWords - 1] = Mix(words_[kWords - 1], words_[0], words_[kShift - 1]);
    index_ = 0;
}

void Mt19937::AppendState(std::string& out) const {
    const size_t start = out.size();
    out.resize(start + (kWords + 1) * 11);  // ten digits and a space each
    char* p = out.data() + start;
    char* const end = out.data() + out.size();
    for (uint32_t word : words_) {
        p = std::to_chars(p, end, word).ptr;
        *p++ = ' ';
    }
    p = std::to_chars(p, end, index_).ptr;
    out.resize(static_cast<size_t>(p - out.data()));
}

bool Mt19937::ReadState(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    auto next = [&](uint64_t& value) {
        while (p != end && IsBlank(*p)) ++p;
        if (p == end || *p < '0' || *p > '9') return false;
        const auto [stop, error] = std::from_chars(p, end, value);
        p = stop;
        return error == std::errc() && (p == end || IsBlank(*p));
    };
    std::array<uint32_t, kWords> words;
    uint64_t value = 0;
    for (uint32_t& word : words) {
        if (!next(value) || value > 0xFFFFFFFFu) return false;
        word = static_cast<uint32_t>(value);
    }
    if (!next(value) || value > kWords) return false;
    while (p != end && IsBlank(*p)) ++p;
    if (p != end) return false;
    words_ = words;
    index_ = static_cast<size_t>(value);
    return true;
}

}  // namespace engine
