#pragma once
// What a fill tween animates: a filled image's fill amount in [0, 1]. Implementers are
// engine Objects.

namespace engine {

class Object;

class FillTarget {
  public:
    virtual ~FillTarget() = default;
    /// The object the tween lives and dies with (the implementer itself).
    virtual Object* tweenOwner() = 0;
    virtual float tweenFill() const = 0;
    virtual void SetTweenFill(float amount) = 0;
};

}  // namespace engine
