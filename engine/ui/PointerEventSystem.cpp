#include "engine/ui/PointerEventSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <glm/geometric.hpp>

namespace engine::ui {

namespace {

/// Live behaviours of `go` implementing `I`, as Refs (a handler may destroy others).
template <class I>
std::vector<Ref<Behaviour>> HandlersOn(const GameObject* go) {
    // The list is complete before any handler runs, so a handler that changes the object's
    // components does not disturb the loop in Send.
    std::vector<Ref<Behaviour>> out;
    if (!go) return out;
    for (const auto& c : go->components()) {
        auto* b = c->As<Behaviour>();
        if (b && b->isActiveAndEnabled() && c->As<I>()) out.emplace_back(b);
    }
    return out;
}

/// The nearest object at or above `go` with a live handler of kind I.
template <class I>
GameObject* FindReceiver(GameObject* go) {
    // The search includes `go` itself. It runs once per handler kind, so a press may have its
    // click receiver on a button and its drag receiver on a panel above it.
    for (GameObject* g = go; g; g = g->parent())
        if (!HandlersOn<I>(g).empty()) return g;
    return nullptr;
}

template <class I, class Call>
void Send(uint64_t& calls, const Ref<GameObject>& target, Call&& call) {
    for (const Ref<Behaviour>& b : HandlersOn<I>(target.Get())) {
        if (!b || !b->isActiveAndEnabled()) continue;
        ++calls;
        call(*b->template As<I>());
    }
}

}  // namespace

PointerEvent PointerEventSystem::MakeEvent(const PointerSample& s,
                                           const PointerState& state) const {
    PointerEvent e;
    e.pointerId = s.pointerId;
    e.position = s.position;
    e.pressPosition = state.pressPosition;
    // Measured from lastPosition, so that field may only be updated after the events of a sample
    // have been built.
    e.delta = s.position - state.lastPosition;
    e.pressedObject = state.press;
    e.dragging = state.dragging;
    return e;
}

void PointerEventSystem::Process(const std::vector<PointerSample>& samples,
                                 const Raycaster& raycast) {
    for (const PointerSample& s : samples) {
        switch (s.phase) {
            case PointerSample::Phase::Began:
                Began(s, raycast);
                break;
            case PointerSample::Phase::Moved:
            // A stationary sample whose position has not changed returns early in Moved.
            case PointerSample::Phase::Stationary:
                Moved(s);
                break;
            case PointerSample::Phase::Ended:
                Ended(s, raycast, false);
                break;
            case PointerSample::Phase::Canceled:
                Ended(s, raycast, true);
                break;
        }
    }
}

void PointerEventSystem::Began(const PointerSample& s, const Raycaster& raycast) {
    if (pointers_.count(s.pointerId)) Ended(s, raycast, true);  // a lost release
    GameObject* hit = raycast(s.position);
    PointerState state;
    state.pressPosition = s.position;
    state.lastPosition = s.position;
    state.click = FindReceiver<PointerClickHandler>(hit);
    GameObject* down = FindReceiver<PointerDownHandler>(hit);
    state.press = down ? Ref<GameObject>(down) : state.click;
    state.drag = FindReceiver<DragHandler>(hit);
    state.eligibleForClick = true;
    pointers_[s.pointerId] = state;
    const PointerEvent e = MakeEvent(s, state);
    Send<PointerDownHandler>(handlerCalls_, state.press,
                             [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void PointerEventSystem::Moved(const PointerSample& s) {
    auto it = pointers_.find(s.pointerId);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    if (s.position == state.lastPosition) return;
    if (state.drag && !state.dragging &&
        glm::distance(s.position, state.pressPosition) >= dragThreshold) {
        state.dragging = true;
        if (state.press != state.drag) {
            const PointerEvent up = MakeEvent(s, state);
            Send<PointerUpHandler>(handlerCalls_, state.press,
                                   [&](PointerUpHandler& h) { h.OnPointerUp(up); });
            state.press.Reset();
            state.eligibleForClick = false;
        }
        const PointerEvent begin = MakeEvent(s, state);
        Send<DragHandler>(handlerCalls_, state.drag, [&](DragHandler& h) { h.OnBeginDrag(begin); });
    }
    if (state.dragging) {
        const PointerEvent e = MakeEvent(s, state);
        Send<DragHandler>(handlerCalls_, state.drag, [&](DragHandler& h) { h.OnDrag(e); });
    }
    state.lastPosition = s.position;
}

void PointerEventSystem::Ended(const PointerSample& s, const Raycaster& raycast, bool canceled) {
    auto it = pointers_.find(s.pointerId);
    if (it == pointers_.end()) return;
    if (!canceled) Moved(s);
    PointerState state = it->second;
    pointers_.erase(s.pointerId);
    const PointerEvent e = MakeEvent(s, state);
    Send<PointerUpHandler>(handlerCalls_, state.press,
                           [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    if (!canceled && state.eligibleForClick && state.click) {
        GameObject* over = FindReceiver<PointerClickHandler>(raycast(s.position));
        if (over == state.click.Get())
            Send<PointerClickHandler>(handlerCalls_, state.click,
                                      [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (state.dragging)
        Send<DragHandler>(handlerCalls_, state.drag, [&](DragHandler& h) { h.OnEndDrag(e); });
}

void PointerEventSystem::Reset() {
    std::map<int, PointerState> all = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, state] : all) {
        PointerSample s{id, state.lastPosition, PointerSample::Phase::Canceled};
        const PointerEvent e = MakeEvent(s, state);
        if (state.dragging)
            Send<DragHandler>(handlerCalls_, state.drag, [&](DragHandler& h) { h.OnEndDrag(e); });
    }
}

GameObject* PointerEventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

}  // namespace engine::ui
