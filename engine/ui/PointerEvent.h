#pragma once
// PointerEvent: what a pointer handler is told. Positions are screen pixels, origin at
// the bottom left.

#include "engine/core/Object.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};          ///< movement since the last event of this pointer
    Ref<GameObject> pressedObject;  ///< what went down under the pointer
    bool dragging = false;
};

}  // namespace engine::ui
