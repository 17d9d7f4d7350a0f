#pragma once
// DrawKey: what a drawing was made from, written down as plain words (a canvas's camera
// and screen, a graphic's colour, placement and own fields). Two frames with equal keys
// draw the same, so the UI keeps last frame's draws instead of making them again.

#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::ui {

class DrawKey {
  public:
    void Clear() {
        size_ = 0;
        unkeyable_ = false;
    }
    /// Something whose inputs the key cannot hold was drawn: no key equals this one.
    void MarkUnkeyable() { unkeyable_ = true; }

    void Add(uint32_t word) { AddBytes(&word, sizeof word); }
    void Add(int value) { Add(static_cast<uint32_t>(value)); }
    void Add(bool value) { Add(value ? 1u : 0u); }
    void Add(float value) { AddBytes(&value, sizeof value); }
    void Add(const void* pointer) { AddBytes(&pointer, sizeof pointer); }
    void Add(const glm::vec2& v) { AddBytes(&v, sizeof v); }
    void Add(const glm::vec4& v) { AddBytes(&v, sizeof v); }
    void Add(const glm::mat4& m) { AddBytes(&m, sizeof m); }
    void Add(const Rect& r) {
        Add(r.min);
        Add(r.max);
    }

    bool Matches(const DrawKey& other) const {
        return !unkeyable_ && !other.unkeyable_ && size_ == other.size_ &&
               std::memcmp(words_.data(), other.words_.data(), size_ * sizeof(uint32_t)) == 0;
    }
    void Swap(DrawKey& other) {
        words_.swap(other.words_);
        std::swap(size_, other.size_);
        std::swap(unkeyable_, other.unkeyable_);
    }

  private:
    void AddBytes(const void* bytes, size_t size) {
        const size_t words = (size + 3) / 4;
        if (size_ + words > words_.size()) words_.resize(2 * (size_ + words) + 32, 0u);
        std::memcpy(words_.data() + size_, bytes, size);
        size_ += words;
    }

    std::vector<uint32_t> words_;  ///< the first size_ hold the key
    size_t size_ = 0;
    bool unkeyable_ = false;
};

}  // namespace engine::ui
