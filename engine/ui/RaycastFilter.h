#pragma once
// RaycastFilter: a behaviour a Graphic can consult before it takes a pointer. When set on
// a graphic, a pointer hits the graphic only where the filter answers true, so a mask can
// let touches through a hole to what lies beneath.

#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}

namespace engine::ui {

class RaycastFilter : public Behaviour {
  public:
    /// `screen` in screen pixels; `eventCamera` null for an overlay canvas.
    virtual bool IsRaycastLocationValid(glm::vec2 screen, const Camera* eventCamera) const = 0;
};

}  // namespace engine::ui
