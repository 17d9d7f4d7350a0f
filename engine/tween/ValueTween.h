#pragma once
// ValueTween<T>: tweens one value reached through a getter and a setter, from the value
// it has when the tween starts (or an explicit From) to an end value.

#include "engine/tween/TweenNode.h"

#include <glm/common.hpp>

#include <utility>

namespace engine {

template <class T>
class ValueTween final : public TweenNode {
  public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T endValue)
        : get_(std::move(getter)), set_(std::move(setter)), to_(endValue) {}

    void SetFrom(const T& value) {
        from_ = value;
        hasFrom_ = true;
    }
    const T& from() const { return from_; }
    const T& to() const { return to_; }

  protected:
    void Capture() override {
        if (!hasFrom_) from_ = get_();
    }
    void Apply(float eased) override { set_(from_ + (to_ - from_) * eased); }

  private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
};

}  // namespace engine
