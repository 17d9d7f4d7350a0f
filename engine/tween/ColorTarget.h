#pragma once
// What a colour tween animates: UI graphics, sprites, anything with an RGBA colour.
// Implementers are engine Objects (a tween dies with its target).

#include <glm/vec4.hpp>

namespace engine {

class Object;

class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    /// The object the tween lives and dies with (the implementer itself).
    virtual Object* tweenOwner() = 0;
    virtual glm::vec4 tweenColor() const = 0;
    virtual void SetTweenColor(const glm::vec4& rgba) = 0;
};

}  // namespace engine
