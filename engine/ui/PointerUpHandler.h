#pragma once
// A behaviour that implements this receives OnPointerUp when a pointer event reaches its
// object: the topmost raycast target under the pointer, or the nearest ancestor of it
// with a handler.

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
