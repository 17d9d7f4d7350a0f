#pragma once
// ScrollRect: drags a content rectangle inside a viewport. On release it keeps moving
// with inertia (slowing by decelerationRate per second); past the edges it either springs
// back (Elastic: overdrag is damped, then eased back over `elasticity` seconds), stops
// hard (Clamped) or moves freely (Unrestricted). Runs on unscaled time.
//
// normalizedPosition: (0, 0) shows the content's bottom-left, (1, 1) its top-right; a
// vertical list starts at the top, y = 1. onValueChanged gets it whenever content moves.

#include "engine/core/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Rect.h"

#include <cmath>

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

class ScrollRect : public Behaviour, public DragHandler, public PointerDownHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; this object's rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< velocity kept after one second

    MulticastList<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    /// One step of inertia and spring-back (the behaviour runs it every late update).
    void Step(float dt);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform* ViewRect() const;
    /// Content bounds in the viewport's space; at least the viewport's size on each axis.
    Rect ContentBounds() const;
    /// How far content moved by `delta` would have to move back to respect the bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    bool LocalCursor(const PointerEvent& event, glm::vec2& local) const;
    void NotifyIfMoved();

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 lastNotified_{NAN};
};

}  // namespace engine::ui
