#pragma once
// What text tweens (counters, typing) write to. Implementers are engine Objects.

#include <string>

namespace engine {

class Object;

class TextTarget {
  public:
    virtual ~TextTarget() = default;
    /// The object the tween lives and dies with (the implementer itself).
    virtual Object* tweenOwner() = 0;
    virtual const std::string& tweenText() const = 0;
    virtual void SetTweenText(std::string text) = 0;
};

}  // namespace engine
