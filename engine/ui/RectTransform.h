#pragma once
// RectTransform: a Transform laid out as a rectangle inside its parent's rectangle.
//
// The anchors (anchorMin, anchorMax, fractions of the parent's rectangle) say where the
// rectangle's corners hang; sizeDelta is how much larger than the anchored area it is;
// pivot (a fraction of its own rectangle) is the point that sits at anchoredPosition,
// measured from the anchors' reference point. Anchors together (min == max) make a fixed
// size box; anchors apart stretch with the parent.
//
// The local position follows these values; the UI phase re-applies them each frame so a
// parent's change of size reaches its children. Setting the local or world position
// directly moves anchoredPosition accordingly (z is kept as it is).

#include "engine/core/Ray.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RectTarget.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace engine::ui {

class Canvas;

class RectTransform final : public Transform, public RectTarget {
  public:
    /// A new UI object with a RectTransform under `parent` (a scene root when null).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }

    RectTransform& SetAnchorMin(glm::vec2 v);
    RectTransform& SetAnchorMax(glm::vec2 v);
    RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
    RectTransform& SetPivot(glm::vec2 v);
    RectTransform& SetAnchoredPosition(glm::vec2 v);
    RectTransform& SetSizeDelta(glm::vec2 v);
    /// Anchors apart at the parent's corners, inset by `inset` pixels on every side.
    RectTransform& Stretch(float inset = 0.0f);
    /// A fixed-size box hanging at `anchor` (also its pivot), offset by `position`.
    RectTransform& Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    /// The rectangle in local space (the pivot is the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// The parent's rectangle, or an empty one at its origin when the parent is no rectangle.
    Rect parentRect() const;
    /// World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The rectangle's bounds in screen pixels, as the canvas shows it.
    Rect ScreenRect() const;

    /// The point on this rectangle's plane under a screen pixel, in local space. False when
    /// the rectangle has no canvas or its plane faces away.
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
    /// The same through a known canvas (spares the search for it).
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local, const Canvas& canvas) const;
    /// Where a world ray meets this rectangle's plane, in local space; false when parallel.
    bool RayToLocal(const Ray& ray, glm::vec2& local) const;
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    /// The root canvas this rectangle is drawn by (null outside a canvas).
    Canvas* canvas() const;

    /// Puts the local position where the anchors and parent size say (the UI phase calls it).
    void ApplyLayout();
    /// The same with the parent's rectangle already known (empty when it is no rectangle).
    void ApplyLayoutIn(const Rect& parent);
    /// ApplyLayout on every rectangle from the root down to this one, so positions asked
    /// for before this frame's UI phase (a rectangle built this frame) are already right.
    void SettleLayout() const;

  protected:
    void OnTransformChanged() override;

    Object* tweenOwner() override { return this; }
    glm::vec2 tweenAnchoredPosition() const override { return anchoredPosition_; }
    void SetTweenAnchoredPosition(const glm::vec2& v) override { SetAnchoredPosition(v); }
    glm::vec2 tweenSizeDelta() const override { return sizeDelta_; }
    void SetTweenSizeDelta(const glm::vec2& v) override { SetSizeDelta(v); }

  private:
    glm::vec2 AnchorReference(const Rect& parent) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    bool applying_ = false;
    mutable Rect rect_;
    mutable uint64_t rectVersion_ = 0;
    /// Bumped by every change of anchors, pivot or size of any rectangle.
    static inline uint64_t sizeVersion_ = 1;
};

}  // namespace engine::ui
