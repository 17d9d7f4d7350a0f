/*
 * Reveals a string by code points. The constructor scans the text once and records the byte offset
 * where each visible character ends; Apply turns progress into a character count, and Prefix turns
 * that count into a byte cut.
 */
#include "engine/tween/TypeTextTween.h"

#include <cmath>

namespace engine {

namespace {
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts alone
}
}  // namespace

TypeTextTween::TypeTextTween(TextTarget* text, std::string fullText, bool richText)
    : text_(text), full_(std::move(fullText)) {
    size_t i = 0;
    while (i < full_.size()) {
        // A '<' without a closing '>' is counted as ordinary text. For "<b>Hi</b>" the recorded
        // ends are 4 and 5.
        if (richText && full_[i] == '<') {
            size_t close = full_.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        i += CodePointLength(static_cast<unsigned char>(full_[i]));
        // A sequence cut off at the end of the string would otherwise step past it.
        if (i > full_.size()) i = full_.size();
        visibleEnds_.push_back(i);
    }
}

std::string TypeTextTween::Prefix(size_t characters) const {
    if (characters == 0) return {};
    // Returning the whole string includes tags after the last character: "<b>Hi</b>" gives "<b>H"
    // for 1 and everything for 2.
    if (characters >= visibleEnds_.size()) return full_;
    return full_.substr(0, visibleEnds_[characters - 1]);
}

void TypeTextTween::Apply(float eased) {
    const size_t count = visibleEnds_.size();
    size_t shown =
        eased >= 1.0f ? count : static_cast<size_t>(std::floor(eased * static_cast<float>(count)));
    if (shown > count) shown = count;
    // Skips frames that reveal nothing new; lastShown_ starts at the largest size_t, so the first
    // Apply writes even for 0 characters.
    if (shown == lastShown_) return;
    lastShown_ = shown;
    text_->SetTweenText(Prefix(shown));
}

}  // namespace engine
