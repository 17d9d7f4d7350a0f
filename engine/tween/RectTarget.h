#pragma once
// What the rectangle tweens (AnchorPos, SizeDelta) animate: a UI rectangle's anchored
// position and size delta. Implementers are engine Objects (a tween dies with its target).

#include <glm/vec2.hpp>

namespace engine {

class Object;

class RectTarget {
  public:
    virtual ~RectTarget() = default;
    /// The object the tween lives and dies with (the implementer itself).
    virtual Object* tweenOwner() = 0;
    virtual glm::vec2 tweenAnchoredPosition() const = 0;
    virtual void SetTweenAnchoredPosition(const glm::vec2& position) = 0;
    virtual glm::vec2 tweenSizeDelta() const = 0;
    virtual void SetTweenSizeDelta(const glm::vec2& size) = 0;
};

}  // namespace engine
