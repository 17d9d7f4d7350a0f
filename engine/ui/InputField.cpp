/*
 * Holds a UTF-8 string that is edited at its end while focused. InsertText and Backspace build a
 * new string and pass it to SetText, the only writer of text_, so the limit, the display and
 * onValueChanged are handled in one place. Submit, disabling and loss of interactable all end
 * editing through Deactivate.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPhase.h"

#include <cmath>

namespace engine::ui {

namespace {

bool IsContinuation(unsigned char c) {
    // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts code
    // points.
    return (c & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

/// The first `count` code points of `s`.
std::string FirstCodePoints(const std::string& s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // The cut waits for the next lead byte, so the last kept character retains all its bytes.
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

}  // namespace

void InputField::SetText(std::string value) {
    if (characterLimit > 0 && CodePoints(value) > static_cast<size_t>(characterLimit))
        value = FirstCodePoints(value, static_cast<size_t>(characterLimit));
    // Compared after the cut, so typing into a full field raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Activate() {
    if (focused_ || !interactable || !CanvasGroup::EffectOn(gameObject()).interactable) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    if (UiPhase* phase = UiPhase::Current()) phase->Focus(this);
}

void InputField::Deactivate() {
    if (!focused_) return;
    // Cleared before the calls below, so a listener that calls Deactivate again returns at once
    // and onEndEdit is not repeated.
    focused_ = false;
    if (UiPhase* phase = UiPhase::Current()) phase->Unfocus(this);
    onEndEdit.Invoke(text_);
}

void InputField::InsertText(const std::string& utf8) {
    if (!focused_ || utf8.empty()) return;
    std::string cleaned;
    for (char c : utf8)
        if (c != '\n' && c != '\r') cleaned.push_back(c);
    SetText(text_ + cleaned);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, removing a whole code point.
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    SetText(text_.substr(0, cut));
}

void InputField::Submit() {
    if (!focused_) return;
    // Listeners get onSubmit before onEndEdit.
    onSubmit.Invoke(text_);
    Deactivate();
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0.0f) return true;
    // Counting from focusTime_ makes the caret start visible; at 0.85 blinks per second it shows
    // for about 0.59 seconds, then hides as long.
    const float phase = std::fmod((Time::unscaledTime() - focusTime_) * caretBlinkRate, 1.0f);
    return phase < 0.5f;
}

void InputField::OnPointerClick(const PointerEvent&) {
    Activate();
}

void InputField::OnStart() {
    Refresh();
}

void InputField::OnLateUpdate() {
    if (focused_ && !interactable) Deactivate();
    if (Graphic* c = caret.Get()) c->SetEnabled(caretVisible());
}

void InputField::OnDisable() {
    Deactivate();
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace engine::ui
