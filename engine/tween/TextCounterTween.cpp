/*
 * Shows the whole number at the eased progress; an ease above 1 holds the end value instead of
 * passing it.
 */
#include "engine/tween/TextCounterTween.h"

#include "engine/tween/NumberText.h"

#include <cmath>

namespace engine {

void TextCounterTween::Apply(float eased) {
    const double span = static_cast<double>(to_ - from_);
    int64_t value = eased >= 1.0f ? to_ : from_ + static_cast<int64_t>(std::llround(span * eased));
    text_->SetTweenText(FormatCount(value, separators_));
}

}  // namespace engine
