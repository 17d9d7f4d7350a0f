#pragma once
// A behaviour that implements this receives OnPointerClick when a pointer goes down and
// comes up over its object (the topmost raycast target, or its nearest ancestor with a
// handler) with no drag in between.

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
