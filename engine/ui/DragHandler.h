#pragma once
// A behaviour that implements this is dragged: the pointer went down on it (or a child
// without its own drag handler) and moved past the drag threshold. OnBeginDrag once, then
// OnDrag for every move, then OnEndDrag when the pointer lifts. A drag cancels the click
// of whatever else was pressed (so a button inside a scroll view does not fire).

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
