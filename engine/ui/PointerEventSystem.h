#pragma once
// PointerEventSystem: turns pointer samples into handler calls. For each pointer the
// topmost raycast target under it (last drawn, canvases by sorting order) is found; the
// nearest object at or above it with a handler of each kind receives the event.
//  - Began: OnPointerDown; the click and drag receivers are remembered.
//  - Moved past dragThreshold pixels: OnBeginDrag on the drag receiver; if that is not
//    what was pressed, the press gets OnPointerUp and its click is cancelled. Then OnDrag.
//  - Ended: OnPointerUp; OnPointerClick when the pointer is still over the same click
//    receiver; OnEndDrag. Canceled: the same without the click.

#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerSample.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class PointerEventSystem {
  public:
    /// The topmost raycast target's object under a screen point, or null.
    using Raycaster = std::function<GameObject*(glm::vec2 screen)>;

    float dragThreshold = 10.0f;  ///< screen pixels

    void Process(const std::vector<PointerSample>& samples, const Raycaster& raycast);
    /// Forgets every pointer (each receiver in a drag gets OnEndDrag first).
    void Reset();
    /// The object pressed by `pointerId`, or null.
    GameObject* pressedObject(int pointerId) const;
    /// Handler calls made so far: unchanged over a Process, no game code ran in it.
    uint64_t handlerCalls() const { return handlerCalls_; }

  private:
    struct PointerState {
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void Began(const PointerSample& s, const Raycaster& raycast);
    void Moved(const PointerSample& s);
    void Ended(const PointerSample& s, const Raycaster& raycast, bool canceled);
    PointerEvent MakeEvent(const PointerSample& s, const PointerState& state) const;

    std::map<int, PointerState> pointers_;
    uint64_t handlerCalls_ = 0;
};

}  // namespace engine::ui
