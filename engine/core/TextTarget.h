#pragma once
// What text tweens (counters, typing) write to. Implementers are engine Objects.

#include <string>

namespace engine {

class TextTarget {
  public:
    virtual ~TextTarget() = default;
    virtual const std::string& tweenText() const = 0;
    virtual void SetTweenText(std::string text) = 0;
};

}  // namespace engine
