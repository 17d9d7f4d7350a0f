#pragma once
// One pointer's state in one frame, as the UI's event system consumes it (from the
// input module's touches, or injected by tests).

#include <glm/vec2.hpp>

namespace engine::ui {

struct PointerSample {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int pointerId = 0;
    glm::vec2 position{0.0f};
    Phase phase = Phase::Began;
};

}  // namespace engine::ui
