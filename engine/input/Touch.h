#pragma once
// One finger (or the mouse, as finger 0) in one frame. Positions are logical screen
// pixels with the origin at the bottom left.

#include <glm/vec2.hpp>

#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< stable while the finger is down; the first finger down is 0
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  ///< since the previous frame; zero when it began
};

/// What the platform sends while text is typed into a focused field.
struct TextInputEvent {
    enum class Kind { Commit, Composition };
    Kind kind = Kind::Commit;
    std::string text;  ///< UTF-8
    int cursor = 0;    ///< composition only: cursor within `text`
    int selectionLength = 0;
};

}  // namespace engine
