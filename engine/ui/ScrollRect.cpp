/*
 * Moves a content rectangle inside a view, by pointer while dragging and by velocity or spring
 * afterwards. The drag handlers place the content relative to where the drag began; Step, run each
 * late update, measures velocity during a drag, spends it after release and reports movement. Both
 * rely on CalculateOffset, which compares ContentBounds with the view and returns the correction
 * that brings the content back to its edges. The content's anchoredPosition is the real scroll
 * state, and normalizedPosition is worked out from it on each call.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine::ui {

namespace {

/// Overdrag shown for a pull of `overStretching`: it approaches the view size, never passes it.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 400 gives 1 - 1 / 1.1375, about 0.121, so about 48 units are
    // shown.
    const float pulled = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target` (a smooth approach that never overshoots).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once the result has reached or crossed the target from the side it started on. It is
    // then pinned there, which also makes the speed below zero.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / dt;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return transform()->As<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    Rect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 local(view->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it
    // rests where its pivot says instead of jittering between edges.
    const Rect viewBounds = view->rect();
    const glm::vec2 excess = viewBounds.size() - bounds.size();
    const glm::vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Content 100 high in a view of 400 with pivot y 1 has an excess of 300, all added below,
        // so short content rests at the top.
        bounds.min[axis] -= excess[axis] * pivot[axis];
        bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
    }
    return bounds;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !ViewRect()) return offset;
    const Rect view = ViewRect()->rect();
    const Rect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // Negative when the content's low edge lies inside the view: view min 0 and content min 20
        // give -20, a move back down. As the bounds are at least view-sized, one edge at a time
        // needs correcting, and the 0.001 tolerance ignores rounding noise.
        const float minOffset = view.min[axis] - (bounds.min[axis] + delta[axis]);
        const float maxOffset = view.max[axis] - (bounds.max[axis] + delta[axis]);
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    glm::vec2 p = c->anchoredPosition();
    // An axis that is switched off keeps its coordinate, whatever the caller computed for it.
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    if (p != c->anchoredPosition()) c->SetAnchoredPosition(p);
}

bool ScrollRect::LocalCursor(const PointerEvent& event, glm::vec2& local) const {
    RectTransform* view = ViewRect();
    return view && view->ScreenPointToLocal(event.position, local);
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    // A press stops content that is still gliding, even if no drag follows.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content || !LocalCursor(event, pointerStartLocal_)) return;
    // Start from where the pointer went down, so the content does not jump by the threshold.
    glm::vec2 pressLocal;
    if (ViewRect()->ScreenPointToLocal(event.pressPosition, pressLocal))
        pointerStartLocal_ = pressLocal;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    glm::vec2 cursor;
    if (!dragging_ || !content || !LocalCursor(event, cursor)) return;
    // Measured from the start of the drag instead of the last event, so clamping and damping in
    // one event do not build up in the next.
    glm::vec2 position = contentStartPosition_ + (cursor - pointerStartLocal_);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // First puts the content exactly at the edge; Elastic then gives back part of the pull.
    // Dragged 100 too far in a view of 400, offset is -100 and RubberDelta about -48, so the
    // content ends about 48 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = ViewRect()->rect().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnLateUpdate() {
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    // A paused or zero-length step must stop here, because dt is a divisor further down.
    if (!c || dt <= 0.0f) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                const float smoothTime = inertia ? elasticity * 3.0f : elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            smoothTime, dt);
                // Speeds under one unit per second are dropped, so the content comes to rest
                // instead of creeping.
                velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many steps that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the measured speed, about 16% per step at dt 0.016, so one uneven frame
        // before release does not decide the throw. From dt 0.1 on, the new value replaces the
        // old.
        velocity_ += (newVelocity - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    // Recorded on every step, dragging or not, so the first step of a drag does not measure from
    // an outdated place.
    previousPosition_ = c->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const glm::vec2 now = normalizedPosition();
    if (now == lastNotified_) return;
    // lastNotified_ starts as NaN, which compares unequal to everything; the first call thus gets
    // here and only records the position, without telling listeners.
    const bool first = std::isnan(lastNotified_.x);
    lastNotified_ = now;
    if (!first) onValueChanged.Invoke(now);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = ViewRect();
    if (!view || !content) return glm::vec2(0.0f);
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - viewBounds.size()[axis];
        // Nothing is hidden on this axis, so the division below would blow up; the answer is one
        // end or the other.
        if (std::abs(hidden) < 0.001f) {
            out[axis] = viewBounds.min[axis] > bounds.min[axis] + 0.001f ? 1.0f : 0.0f;
            continue;
        }
        out[axis] = (viewBounds.min[axis] - bounds.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    glm::vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - viewBounds.size()[axis];
        // Inverse of normalizedPosition: with view min -200, 600 hidden and value 0.5, the
        // content's low edge belongs at -500. Values outside 0 to 1 are not clamped here.
        const float wantedMin = viewBounds.min[axis] - value[axis] * hidden;
        position[axis] += wantedMin - bounds.min[axis];
    }
    // Set directly, not through SetContentPosition, so this also moves an axis that dragging may
    // not.
    c->SetAnchoredPosition(position);
    velocity_ = glm::vec2(0.0f);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

}  // namespace engine::ui
