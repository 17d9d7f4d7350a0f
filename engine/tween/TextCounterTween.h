#pragma once
// Counts an integer up (or down) on a text target: every frame the text shows the eased
// value rounded to the nearest integer, and the end value exactly at the end.

#include "engine/tween/TextTarget.h"
#include "engine/tween/TweenNode.h"

#include <cstdint>

namespace engine {

class TextCounterTween final : public TweenNode {
  public:
    TextCounterTween(TextTarget* text, int64_t from, int64_t to, bool thousandsSeparators)
        : text_(text), from_(from), to_(to), separators_(thousandsSeparators) {}

  protected:
    void Apply(float eased) override;

  private:
    TextTarget* text_;  ///< alive while the target Ref is (checked before every apply)
    int64_t from_;
    int64_t to_;
    bool separators_;
};

}  // namespace engine
