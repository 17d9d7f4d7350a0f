#pragma once
// TextEntry: the platform's side of typing into a focused text field. The UI says where
// the field is while it has focus; the platform may put something of its own there (in a
// browser an HTML <input>, so that a phone opens its keyboard) and hands what is typed
// back as events, which the input backend delivers like any other typed text. Where the
// keyboard reaches the window's own text events (a desktop), Begin and End do nothing.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine::TextEntry {

struct Field {
    glm::vec2 min{0.0f};  ///< screen pixels, origin at the bottom left
    glm::vec2 max{0.0f};
    std::string text;        ///< what the field holds as editing starts
    int characterLimit = 0;  ///< 0: none
};

struct Event {
    enum class Kind { Text, Backspace, Enter, Dismissed };
    Kind kind = Kind::Text;
    std::string text;  ///< UTF-8, for Text
};

/// A field took focus (or moved); a second Begin replaces the first.
void Begin(const Field& field);
/// The field lost focus on the program's side.
void End();
/// What was typed since the last call, oldest first.
std::vector<Event> TakeEvents();

}  // namespace engine::TextEntry
