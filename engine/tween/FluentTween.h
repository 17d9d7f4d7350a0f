#pragma once
// The settings every tween and sequence shares, each returning the handle so calls chain:
//   Tween::Scale(t, glm::vec3(1.2f), 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Settings take effect at once; change them before the tween starts.

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

template <class Self>
class FluentTween : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease) {
        return Set([&](TweenNode& n) { n.ease = ease; });
    }
    /// `loops` passes (-1 forever); a yoyo pass runs backward every other time.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenNode& n) {
            n.loops = loops == 0 ? 1 : loops;
            n.loopType = type;
        });
    }
    Self& SetDelay(float seconds) {
        return Set([&](TweenNode& n) { n.delay = seconds; });
    }
    /// True: plays on unscaled time, so it runs while the game is paused (timeScale 0).
    Self& SetUpdate(bool unscaledTime) {
        return Set([&](TweenNode& n) { n.unscaledTime = unscaledTime; });
    }
    /// Kills the tween silently once `owner` is destroyed.
    Self& SetLink(Object* owner) {
        return Set([&](TweenNode& n) { n.SetTarget(owner); });
    }
    Self& OnStart(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onStart = std::move(f); });
    }
    Self& OnUpdate(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onUpdate = std::move(f); });
    }
    Self& OnComplete(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onComplete = std::move(f); });
    }
    Self& OnKill(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onKill = std::move(f); });
    }

  private:
    template <class F>
    Self& Set(F&& change) {
        if (node_) change(*node_);
        return static_cast<Self&>(*this);
    }
};

}  // namespace engine
